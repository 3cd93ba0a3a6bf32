#pragma once

#include "CActDialog.h"
#include "CPropertyDlg.h"
#include "IRoomDialog.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <string>

class CColorButton;
class CEnvData;
class CRadioGroupBox;
class CRoomData;
class CRoomDataList;
class CRoomEx;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Edits room types: the look of the room name, the room colour, the tatami
// count, the marks and the flooring pattern. As a room's property dialog
// ("部屋プロパティ", room mode) it edits a copy of that room; as the "部屋" page
// of the initial-settings sheet it edits a copy of the settings' room types.
class CRoomSetupDlg : public CActDialog, public CPropertyDlg, public IRoomDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 662;
    static constexpr int kPageTemplateId = 816;

    enum ControlId {
        kNameEdit = 1046,
        kWidthEdit = 1315,
        kHeightEdit = 1316,
        kWhiteLetters = 1320,
        kFaceList = 1474,
        kKindList = 1475,
        kBold = 1491,
        kItalic = 1492,
        kSizeEdit = 1527,
        kRecall = 1653,
        kLineTypeFirst = 1704,
        kLineWidthFirst = 1709,
        kLineColor = 1722,
        kTatamiCountList = 1811,
        kOneDecimal = 1812,
        kTwoDecimals = 1813,
        kVertical = 1814,
        kCutDecimals = 1848,
        kPitchY = 1849,
        kPitchX = 1850,
        kHorizontal = 1851,
        kSquare = 1853,
        kTiling = 1854,
        kFlooringShown = 1855,
        kRegister = 1856,
        kWhole = 1882,
        kRoomColor = 1899,
        kCanvasBox = 1900,
        kFrameColor = 1901,
        kTatamiShown = 1902,
        kTextColor = 1904,
        kPlacement = 1907,
        kFontForAll = 1908,
        kBoundary = 1925,
        kRoomNameShown = 1929,
        kClosetMark = 1930,
        kXMark = 1972,
    };

    // Picks a colour starting from the given one under the caption; false when cancelled.
    using ColorPicker = std::function<bool(COLORREF&, const QString&)>;

    explicit CRoomSetupDlg(QWidget* parent = nullptr);
    ~CRoomSetupDlg() override;

    int GetTemplateId() const override { return m_bPage ? kPageTemplateId : kTemplateId; }

    // The room to edit: the dialog's room copy takes its values and record.
    void SetRoom(CRoomEx* room);
    // 1: the dialog edits the given room and titles itself "部屋プロパティ".
    void SetRoomMode(int mode) { m_nRoomMode = mode; }
    int GetRoomMode() const { return m_nRoomMode; }
    // Creates the dialog as a child page of the host (the sheet passes 816).
    void CreateAsPage(int templateId, QWidget* parent);
    bool IsPage() const { return m_bPage; }
    // Each record of the list copy replaces the record of the same name in the list.
    void StoreRoomTypes(CRoomDataList& list) const;
    // Takes the settings' room types afresh and shows them again.
    void ReloadFrom(const CEnvData& settings);
    // The given room takes the room copy's values; 1.
    virtual int GetRoom(CRoomEx& room);
    bool ApplyToRoom(CRoomEx& room) override { return GetRoom(room) != 0; }
    // The walls on the edited room take its type's finish.
    void OnElementApplied(IToolView* view, CArchiBase* element) override;
    void SetViewTransform(CViewTransform* transform) override { m_pTransform = transform; }

    CRoomData* GetCurrentRecord() const { return m_pCurrent; }
    const CRoomDataList& GetRoomTypes() const { return *m_pTypes; }
    CRoomEx& GetRoomCopy() const { return *m_pRoom; }
    void SetColorPicker(ColorPicker picker) { m_picker = std::move(picker); }
    // Whether the size typed is one the room name can take; when not, a
    // message says so and the edit gets the focus back.
    bool CheckSize();
    // Chooses a room kind as the user does in the kind list.
    void ChooseKind(const QString& name);

protected:
    void OnInitDialog() override;
    void accept() override;
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    QWidget* buildNameGroup();
    QWidget* buildMarksGroup();
    QWidget* buildFlooringGroup();
    void connectControls();
    void connectToggle(QCheckBox* box, int CRoomData::*field);
    void loadRoomTypes(const CRoomDataList& source);
    void fillRoomKinds();
    void onKindChanged();
    void showRecord();
    void showChoices();
    void showTatamiCount();
    // The AutoJyousuu value of the count by area with the decimals now checked.
    int keptAreaCount() const;
    void fillFontList();
    void adjustFaceForVertical();
    void enableControls();
    void onSizeEdited();
    void onPitchEdited(bool pitchY);
    void onTatamiCountChosen();
    void pickColor(int controlId);
    void changeFontOfAll();
    void recallDefaults();
    void registerDefaults();
    // Inside a host, Enter and Esc press its OK and Cancel.
    QString kindName() const;

    int m_nRoomMode = 0;
    bool m_bPage = false;
    // The size typed last is one the room name cannot take; a size shown from
    // a record is never refused, so that a record read in does not block OK.
    bool m_bSizeRefused = false;
    std::unique_ptr<CRoomDataList> m_pTypes;
    std::unique_ptr<CRoomEx> m_pRoom;
    CRoomData* m_pCurrent = nullptr;
    int m_nFloorLevel = 0;
    CViewTransform* m_pTransform = nullptr;
    ColorPicker m_picker;

    QComboBox* m_pKindList = nullptr;
    QLineEdit* m_pNameEdit = nullptr;
    QComboBox* m_pFaceList = nullptr;
    QLineEdit* m_pSizeEdit = nullptr;
    QLineEdit* m_pWidthEdit = nullptr;
    QLineEdit* m_pHeightEdit = nullptr;
    QCheckBox* m_pBold = nullptr;
    QCheckBox* m_pItalic = nullptr;
    QCheckBox* m_pVertical = nullptr;
    QCheckBox* m_pCanvasBox = nullptr;
    QCheckBox* m_pWhiteLetters = nullptr;
    CColorButton* m_pRoomColor = nullptr;
    CColorButton* m_pTextColor = nullptr;
    CColorButton* m_pLineColor = nullptr;
    CColorButton* m_pFrameColor = nullptr;
    QPushButton* m_pFontForAll = nullptr;
    QCheckBox* m_pTatamiShown = nullptr;
    QCheckBox* m_pRoomNameShown = nullptr;
    QCheckBox* m_pClosetMark = nullptr;
    QCheckBox* m_pXMark = nullptr;
    QComboBox* m_pTatamiCount = nullptr;
    QRadioButton* m_pOneDecimal = nullptr;
    QRadioButton* m_pTwoDecimals = nullptr;
    QRadioButton* m_pCutDecimals = nullptr;
    QCheckBox* m_pFlooringShown = nullptr;
    QWidget* m_pFlooringGroup = nullptr;
    QLineEdit* m_pPitchY = nullptr;
    QLineEdit* m_pPitchX = nullptr;
    CRadioGroupBox* m_pDirection = nullptr;
    QCheckBox* m_pSquare = nullptr;
    QCheckBox* m_pTiling = nullptr;
    CRadioGroupBox* m_pLineType = nullptr;
    CRadioGroupBox* m_pLineWidth = nullptr;
    CRadioGroupBox* m_pRange = nullptr;
    QComboBox* m_pPlacement = nullptr;
    QCheckBox* m_pBoundary = nullptr;
    QPushButton* m_pRecall = nullptr;
    QPushButton* m_pRegister = nullptr;
    QWidget* m_pButtonRow = nullptr;
};
