#pragma once
#include <QWidget>

class QVariantAnimation;

// The login view's endlessly repeating picture: a delivery of boxes onto a
// growing bar chart, drawn from code (nothing is loaded from the network).
class LoginAnimation : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPeriodMs = 3200;
    explicit LoginAnimation(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {260, 190}; }
    bool isRunning() const;

protected:
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;

private:
    QVariantAnimation *m_anim;
};
