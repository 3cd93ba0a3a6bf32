#pragma once

#include <QImage>
#include <QWidget>

class QEvent;

// The start-up picture: a borderless window over the main window, closed after
// three seconds or by the first key or mouse-button press anywhere in the
// program, which it swallows.
class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultBitmapId = 103;
    static constexpr int kShowMilliseconds = 3000;

    static void EnableSplashScreen(bool enable) { s_enabled = enable; }
    static void SetBitmapId(int number) { s_bitmapId = number; }
    static void SetShowText(bool show) { s_showText = show; }
    // Shows the splash unless it is disabled, already shown, or its picture is missing.
    static void ShowSplashScreen(QWidget* parent);
    static void HideSplashScreen();
    // The splash shown now; null when none.
    static CSplashWnd* Current() { return s_current; }
    // True when the event closed the splash and must go no further.
    static bool PreTranslateAppMessage(const QEvent& event);

    ~CSplashWnd() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CSplashWnd(QWidget* parent, QImage picture);
    static QImage loadPicture(int number);

    QImage m_picture;
    QWidget* m_owner;

    static inline bool s_enabled = true;
    static inline int s_bitmapId = kDefaultBitmapId;
    static inline bool s_showText = false;
    static inline CSplashWnd* s_current = nullptr;
};
