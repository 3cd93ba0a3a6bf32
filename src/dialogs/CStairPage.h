#pragma once

#include <QWidget>

#include <string>

class CRadioGroupBox;
class QCheckBox;
class QLabel;
class QLineEdit;

// The values of the stair page: what a stair takes besides its text font.
struct StairPageValues {
    double width = 910.0;    // mm
    int arrow = 0;           // the walking arrow is drawn
    int startMark = 0;       // entrance at the start: 0 front, 1 left, 2 right
    int endMark = 0;         // entrance at the end, the same
    int tailText = 0;        // at the arrow's tail: 0 none, 1 the up text, 2 the down text
    int headText = 0;        // at the arrow's head: 0 none, 1 the down text, 2 the up text
    std::string upText;      // carried, not edited here
    std::string downText;    // carried, not edited here
    double distance = 100.0; // mm between the stair and its texts
    int fill = 0;            // carried, not edited here
    int fillColor = 0xFFFFFF;
    int arrowPosition = 1; // the arrow's head: 0 where the input started, 1 where it ended
};

// The "一般" page of the stair settings: width, text distance, the walking
// arrow, the entrance marks at both ends, the texts at the arrow's ends and
// where its head goes, with a picture of it.
class CStairPage : public QWidget {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 593;
    static constexpr int kPictureId = 1823;
    static constexpr int kFirstStartMarkId = 1828;
    static constexpr int kFirstEndMarkId = 1831;
    static constexpr int kWidthEditId = 1834;
    static constexpr int kFirstTailTextId = 1835;
    static constexpr int kHeadNoneId = 1838;
    static constexpr int kHeadUpId = 1839;
    static constexpr int kHeadDownId = 1840;
    static constexpr int kDistanceEditId = 1841;
    static constexpr int kArrowCheckId = 1842;
    static constexpr int kArrowAtStartId = 1876;
    static constexpr int kArrowAtEndId = 1877;
    static constexpr int kArrowGroupId = 1878;
    static constexpr int kTailGroupId = 1879;
    static constexpr int kHeadGroupId = 1880;
    // What a width or distance that is no length becomes.
    static constexpr double kDefaultWidth = 910.0;
    static constexpr double kDefaultDistance = 100.0;
    // Longer than any stair of a house (mm): a typed number beyond it is a slip.
    static constexpr double kLongest = 100000.0;

    explicit CStairPage(QWidget* parent = nullptr);

    // Creates the page as a child of the host.
    void CreatePage(QWidget* parent);
    void SetValues(const StairPageValues& values);
    const StairPageValues& GetValues() const { return m_values; }
    // For the properties of one stair the width cannot be changed.
    void SetWidthReadOnly(bool readOnly);
    // Shows the values again.
    void Refresh();

    // A typed width or distance: the number when it is a length of a stair, else the default.
    static double TypedLength(const QString& text, double fallback);

private:
    void buildControls();
    void connectControls();
    void showArrowPosition();

    StairPageValues m_values;
    QLineEdit* m_pWidthEdit;
    QLineEdit* m_pDistanceEdit;
    QCheckBox* m_pArrowCheck;
    CRadioGroupBox* m_pStartMarks;
    CRadioGroupBox* m_pEndMarks;
    CRadioGroupBox* m_pArrowPositions;
    CRadioGroupBox* m_pTailTexts;
    CRadioGroupBox* m_pHeadTexts;
    QLabel* m_pPicture;
};
