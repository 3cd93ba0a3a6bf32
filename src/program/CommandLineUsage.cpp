/*
 * Writes the program's terminal texts to whatever stream the caller passes and leaves the exit
 * status to that caller. Help and version are fixed output, while the Report functions build their
 * message from what the parser collected. Only the missing-argument report needs a lookup: textOf
 * turns the kind of argument and the switch into a noun and a usage pattern, which are then set
 * into one common sentence.
 */
#include "CommandLineUsage.h"

#include "SystemFunctions.h"
#include "TextCase.h"

#include <ostream>
#include <string_view>

namespace {

// One literal printed as it stands: a switch added to or dropped from the parser has to be changed
// here by hand, as do the exit statuses at the end.
constexpr const char* kHelp =
    "使い方: kalvento3 [スイッチ...] [図面ファイル]\n"
    "間取り図を作図します。図面ファイル (.ZCH, .ZCG) を指定するとそれを開きます。\n"
    "スイッチは \"-\"、\"--\"、\"/\" のどれで始めてもよく、大文字と小文字を区別しません。\n"
    "\"/\" で始まる既存のファイルは図面です。\"--\" の後の引数はすべて図面です。\n"
    "\n"
    "  -h, --help, -?                              この説明を表示して終了します\n"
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

// Both pointers refer to string literals, so the struct can be returned by value and kept without
// owning anything.
struct ArgumentText {
    const char* what;  // what is missing
    const char* usage; // how the switch is written, after the program's name
};

ArgumentText textOf(CAppCommandLineInfo::Argument argument, std::string_view switchText)
{
    using Argument = CAppCommandLineInfo::Argument;
    constexpr const char* kThumbnailUsage = "-Thumbnail <大きさ> <図面> <PNGファイル>";
    switch (argument) {
    case Argument::Drawing:
        // A missing drawing can belong to -p or -pt, so the switch itself decides. The comparison
        // ignores case, so PT also gets the two-argument usage; a text that yields no switch name
        // falls through to -p.
        if (TextCase::EqualsIgnoringCase(CAppCommandLineInfo::SwitchName(switchText).value_or(""), "pt"))
            return {"図面", "-pt <図面> <プリンタ>"};
        return {"図面", "-p <図面>"};
    case Argument::Printer:
        return {"プリンタ名", "-pt <図面> <プリンタ>"};
    case Argument::ThumbnailSize:
        return {"大きさ", kThumbnailUsage};
    case Argument::ThumbnailDrawing:
        return {"図面", kThumbnailUsage};
    case Argument::ThumbnailImage:
        return {"PNGファイル", kThumbnailUsage};
    }
    // Reached only by a value outside the cases above; empty strings keep both pointers valid for
    // streaming.
    return {"", ""};
}

} // namespace

namespace CommandLineUsage {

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
    // Each switch gets its own line in the order given, and the pointer to --help follows once
    // after the loop.
    for (const std::string& name : switches) {
        if (name.starts_with('/'))
            out << "kalvento3: " << name << " は既存の図面でも既知のスイッチでもありません。\n";
        else
            out << "kalvento3: 不明なスイッチです: " << name << "\n";
    }
    out << "使えるスイッチは kalvento3 --help で表示します。\n";
}

void ReportMissingArgument(std::ostream& out, const CAppCommandLineInfo::MissingArgument& missing)
{
    // For switchText "-pt" with Argument::Printer the noun is プリンタ名, and the second line shows -pt
    // with both its arguments.
    const ArgumentText text = textOf(missing.argument, missing.switchText);
    out << "kalvento3: " << missing.switchText << " に続く" << text.what << "がありません。\n"
        << "使い方: kalvento3 " << text.usage << "\n";
}

void ReportBesideThumbnail(std::ostream& out, const std::vector<std::string>& parameters)
{
    out << "kalvento3: -Thumbnail にはほかの引数を付けられません:";
    // Each parameter brings its own leading space, so "a.ZCH" and "-A" end the line as ": a.ZCH
    // -A"; the line break comes with the usage text below.
    for (const std::string& parameter : parameters)
        out << " " << parameter;
    out << "\n使い方: kalvento3 -Thumbnail <大きさ> <図面> <PNGファイル>\n";
}

} // namespace CommandLineUsage
