#pragma once

#include "CActDialog.h"

#include <functional>
#include <string>
#include <vector>

class CEnvData;
class CHouseFixingPage;
class CImageSetupPage;
class CInitApplyPage;
class ISettingsPage;
class CRoomSetupDlg;
class CTextPropPage;
class CWallSetDlg;
class QLineEdit;
class QTabWidget;

// "作図設定": the drawing defaults of the current settings on six pages (room
// types, walls, fittings and fixtures, the text font, image export, the apply
// flags). A second settings holder serves as the file buffer: "初期値呼出"
// reads a named initial-settings file of the settings folder into it and into
// the pages, "初期値登録" writes the pages into a named file there. OK stores
// the pages into the current settings, makes the sheet's file the current one
// and writes the settings into it, so that they are what the next start reads.
class CInitialDlgSheet : public CActDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 815;
    static constexpr int kTabId = 1724;
    static constexpr int kPathEditId = 1895;
    static constexpr int kLoadButtonId = 1943;
    static constexpr int kRegisterButtonId = 1944;
    static constexpr const char* kMissingFileMessage =
        "指定された初期値ファイルが存在しません。処理を中断します。";
    static constexpr const char* kRegisterCaption = "初期値登録";

    // Chooses a file title among the settings files of the folder; false when cancelled.
    using TitleChooser = std::function<bool(const std::string& folder, std::string& title)>;
    // Asks for the title to register under, starting from the given one; false when cancelled.
    using TitleAsker = std::function<bool(const std::string& given, std::string& title)>;

    explicit CInitialDlgSheet(QWidget* parent = nullptr);
    ~CInitialDlgSheet() override;

    // Both borrowed; set before the run. The settings are the current holder
    // the pages show and OK changes; the buffer is the second holder.
    void SetSettings(CEnvData* settings) { m_pSettings = settings; }
    void SetFileBuffer(CEnvData* buffer) { m_pBuffer = buffer; }
    void SetViewTransform(CViewTransform* transform) override { m_pTransform = transform; }
    // Stand-ins for the two small dialogs the buttons open; empty ones open the dialogs.
    void SetTitleChooser(TitleChooser chooser) { m_chooseTitle = std::move(chooser); }
    void SetTitleAsker(TitleAsker asker) { m_askTitle = std::move(asker); }

    // "初期値呼出(&G)" and "初期値登録(&S)".
    void OnLoadInitialFile();
    void OnRegisterInitialFile();

    QTabWidget& Tabs() const { return *m_pTabs; }
    QLineEdit& PathEdit() const { return *m_pPath; }
    CRoomSetupDlg& RoomPage() const { return *m_pRoomPage; }
    CWallSetDlg& WallPage() const { return *m_pWallPage; }
    CHouseFixingPage& HouseFixingPage() const { return *m_pHouseFixingPage; }
    CTextPropPage& TextPage() const { return *m_pTextPage; }
    CImageSetupPage& ImagePage() const { return *m_pImagePage; }
    CInitApplyPage& ApplyPage() const { return *m_pApplyPage; }

    void accept() override;

protected:
    void OnInitDialog() override;
    // The sheet is tall: placed over its owner it may reach below the screen,
    // out of reach of its OK button.
    void showEvent(QShowEvent* event) override;

private:
    void createPages();
    // Every page takes the holder's values and shows them.
    void loadPages(const CEnvData& source);
    // Every page's values into the holder; the apply flags only when asked.
    void storePages(CEnvData& target, bool withFlags) const;
    // Whether every page holds values that may be stored (a message tells the first refused one).
    bool checkPages();
    // The pages the settings commands also show on their own.
    std::vector<ISettingsPage*> settingsPages() const;
    // The file the sheet works with: the current file, or the default one
    // in the user data folder when there is none.
    std::string startingPath() const;
    void showPath(const std::string& path);

    CEnvData* m_pSettings = nullptr;
    CEnvData* m_pBuffer = nullptr;
    CViewTransform* m_pTransform = nullptr;
    TitleChooser m_chooseTitle;
    TitleAsker m_askTitle;

    QTabWidget* m_pTabs;
    QLineEdit* m_pPath;
    // Children of the tab control, which deletes them.
    CRoomSetupDlg* m_pRoomPage;
    CWallSetDlg* m_pWallPage;
    CHouseFixingPage* m_pHouseFixingPage;
    CTextPropPage* m_pTextPage;
    CImageSetupPage* m_pImagePage;
    CInitApplyPage* m_pApplyPage;
};
