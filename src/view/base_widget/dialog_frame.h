#pragma once
#include "config/animated_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The frame the shared dialogs have in common: a heading, a grey rule,
// the content, and a row of buttons at the bottom.
class DialogFrame : public DialogContent
{
    Q_OBJECT
public:
    explicit DialogFrame(const QString &heading, QWidget *parent = nullptr);
    QVBoxLayout *content() const { return m_content; }
    QPushButton *addButton(const QString &text, const QVariant &result, const QString &style = {});

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QVBoxLayout *m_content;
    QHBoxLayout *m_buttons;
};
