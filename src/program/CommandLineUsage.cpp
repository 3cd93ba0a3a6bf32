#include "CommandLineUsage.h"

#include "SystemFunctions.h"
#include "TextCase.h"

#include <ostream>

namespace {

constexpr const char* kHelp =
    "使い方: kalvento3 [スイッチ...] [図面ファイル]\n"
    "間取り図を作図します。図面ファイル (.ZCH, .ZCG) を指定するとそれを開きます。\n"
    "スイッチは \"-\" でも \"/\" でも始められ、大文字と小文字を区別しません。\n"
    "\n"
    "  -h, --help                                  この説明を表示して終了します\n"
    "  --version                                   バージョンを表示して終了します\n"
    "  -A                                          保存されている設定を消去してから起動します\n"
    "  -NEW=<図面>                                 図面を開きます。ないときはその名前で新しい図面を作ります\n"
    "  -RL                                         物件管理と連携して起動します (連携ファイル KVtoZP.INI)\n"
    "  -ZCHConv -Sd<フォルダ> [-Dd<フォルダ>]      フォルダの .ZCG をすべて圧縮形式 .ZCH に変換します\n"
    "  -ZCGConv -Sd<フォルダ> [-Dd<フォルダ>]      フォルダの .ZCH をすべて非圧縮形式 .ZCG に変換します\n"
    "  -Image -Sd<フォルダか図面> [-Dd<フォルダ>]  図面を設定の形式の画像に書き出します\n"
    "  -p <図面>                                   図面を既定のプリンタで印刷します\n"
    "  -pt <図面> <プリンタ>                       図面を指定のプリンタで印刷します\n"
    "  -Thumbnail <大きさ> <図面> <PNG>            図面の縮小画像を PNG に書き出します\n"
    "  -Embedding, -Automation                     OLE からの起動です。この環境にはないため終了します\n"
    "  -Unregister, -Unregserver                   登録の解除です。解除するものがないため終了します\n"
    "  -dde                                        新しい図面を開かずにウィンドウを開きます\n"
    "  -INET=..., -An, -LOGOUT                     受け付けますが、何もしません\n"
    "\n"
    "ディスプレイなしで動くもの: --help, --version, -ZCHConv, -ZCGConv, -Image, -p, -pt,\n"
    "-Thumbnail, -Embedding, -Automation, -Unregister (一括変換の進み具合は標準エラーに出ます)\n"
    "終了状態: 0 成功、1 失敗 (変換できない図面、見つからない変換元、ディスプレイがない)、\n"
    "2 コマンドラインの誤り\n";

bool isHelp(const std::string& parameter)
{
    using TextCase::EqualsIgnoringCase;
    return parameter == "--help" || EqualsIgnoringCase(parameter, "-h") ||
           EqualsIgnoringCase(parameter, "/h") || parameter == "-?" || parameter == "/?";
}

} // namespace

namespace CommandLineUsage {

Request FindRequest(const std::vector<std::string>& parameters)
{
    for (const std::string& parameter : parameters) {
        if (isHelp(parameter))
            return Request::Help;
        if (parameter == "--version")
            return Request::Version;
    }
    return Request::None;
}

void PrintHelp(std::ostream& out)
{
    out << kHelp;
}

void PrintVersion(std::ostream& out)
{
    out << "Kalvento3 " << GetProductVersion() << "\n";
}

void ReportNoDisplay(std::ostream& out)
{
    out << "kalvento3: ウィンドウを表示するディスプレイがありません (DISPLAY も WAYLAND_DISPLAY "
           "も使えません)。\n"
           "デスクトップで起動してください。一括変換、印刷と -Thumbnail はディスプレイなしで動きます。\n";
}

void ReportUnknownSwitches(std::ostream& out, const std::vector<std::string>& switches)
{
    for (const std::string& name : switches)
        out << "kalvento3: 不明なスイッチです: " << name << "\n";
    out << "使えるスイッチは kalvento3 --help で表示します。\n";
}

} // namespace CommandLineUsage
