#pragma once

#include "CRoomData.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;

// "フォントの指定": chooses the face, bold, italic and the character width and
// height in millimetres of a room name. The values travel in a room type
// record: the dialog edits a working copy and, on OK, copies the whole copy
// into the record it was given.
class CFontChoiceDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 165;
    static constexpr int kHeightEditId = 1325;
    static constexpr int kFaceListId = 1326;
    static constexpr int kWidthEditId = 1327;
    static constexpr int kBoldId = 1328;
    static constexpr int kItalicId = 1329;
    // Face filters: vertical faces only ("@" names), the others only, or all.
    static constexpr int kVerticalFaces = 1;
    static constexpr int kHorizontalFaces = 0;
    static constexpr int kAllFaces = -1;

    explicit CFontChoiceDlg(QWidget* parent = nullptr);

    // Remembers the record and copies it into the working record; nothing for null.
    void SetRoomData(CRoomData* record);
    const CRoomData& GetWorkingData() const { return m_working; }

    // Set before the run; faces that do not pass are not listed.
    int m_nFaceFilter = kAllFaces;

    // OK: the record takes the working record.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initialise();
    void fillFaceList();
    bool passesFilter(const QString& face) const;

    CRoomData m_working;
    CRoomData* m_pEdited = nullptr;
    int m_nBold = 0;
    int m_nItalic = 0;
    bool m_bInitialised = false;
    QListWidget* m_pFaces;
    QLineEdit* m_pWidthEdit;
    QLineEdit* m_pHeightEdit;
    QCheckBox* m_pBold;
    QCheckBox* m_pItalic;
};
