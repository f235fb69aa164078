#pragma once
#include "config/animated_dialog.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The frame the shared dialogs have in common: white, corners rounded by 10,
// a heading over a grey rule, the content, and (once a button is added) a
// grey rule over a row of equal-width buttons whose outer bottom corners
// follow the frame's.
class DialogFrame : public DialogContent
{
    Q_OBJECT
public:
    explicit DialogFrame(const QString &heading, QWidget *parent = nullptr);
    QLabel *heading() const { return m_heading; }
    QVBoxLayout *content() const { return m_content; }

    struct ButtonLook
    {
        QColor fill; // invalid: no fill
        QColor text = QColor(Qt::black);
    };
    // a bottom button that closes the dialog with result
    QPushButton *addButton(const QString &text, const QVariant &result, ButtonLook look);
    // the same, styled by a style sheet of its own (default: black text, no fill)
    QPushButton *addButton(const QString &text, const QVariant &result, const QString &style = {});
    QList<QPushButton *> buttons() const { return m_buttonList; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPushButton *makeButton(const QString &text, const QVariant &result);
    void restyleButtons();

    QLabel *m_heading;
    QVBoxLayout *m_content;
    QWidget *m_bottomRule = nullptr;
    QHBoxLayout *m_buttons;
    QList<QPushButton *> m_buttonList;
    QHash<QPushButton *, ButtonLook> m_looks;
};

// A grey rule, 1 high.
QWidget *dialogRule(QWidget *parent);
// A dialog text of the theme's font (or family) at pixel size and weight.
QFont dialogFont(const QFont &base, int pixelSize, QFont::Weight weight, const QString &family = {});
