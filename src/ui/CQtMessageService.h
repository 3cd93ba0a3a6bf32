#pragma once

#include "CMessageService.h"

#include <QMessageBox>
#include <QPointer>

#include <memory>

// Message boxes on the screen: the style's buttons, icon and default button,
// over the given parent window (or the active window). A box never sits on a
// window that may go while it runs (the splash closes itself on a timer):
// deleted with it, the box would be read and deleted again afterwards.
class CQtMessageService : public CMessageService {
public:
    explicit CQtMessageService(QWidget* parent = nullptr) : m_parent(parent) {}
    int Show(const std::string& text, const std::string& caption, unsigned style) override;
    void SetParent(QWidget* parent) { m_parent = parent; }

    // The box Show runs: buttons, icon and default button of the style. Each
    // button carries its answer (IDOK, IDYES ...) in the property "answer".
    static std::unique_ptr<QMessageBox> BuildBox(const std::string& text, const std::string& caption,
                                                 unsigned style, QWidget* parent);
    // The answer of a button of a box that BuildBox made; IDCANCEL for none.
    static int AnswerOf(const QAbstractButton* button);
    // The window a box goes over: the given one, else the active window, each
    // passed over for its owner while it is a splash, pop-up or a window that
    // deletes itself on closing.
    static QWidget* LastingOwner(QWidget* preferred);

private:
    QPointer<QWidget> m_parent;
};
