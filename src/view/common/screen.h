#pragma once
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVariant>
#include <QWidget>

class Navigator;
class QHBoxLayout;
class QVBoxLayout;

// A full-page screen: an app bar (title, optional back icon, actions) over a body.
class Screen : public QWidget
{
    Q_OBJECT
public:
    explicit Screen(const QString &title, bool backIcon = true, QWidget *parent = nullptr);

    QString title() const { return m_title->text(); }
    // a reader hears the title as the screen's name
    void setTitle(const QString &t)
    {
        m_title->setText(t);
        setAccessibleName(t);
    }
    // centres the title in the app bar (it starts left-aligned)
    void setTitleCentered(bool centered);
    // puts a widget in the app bar before the title
    void addLeading(QWidget *w);
    // a thin vertical rule between the back icon and the title
    void setTitleSeparator(bool shown);
    // the white app bar: dark title, back icon and rule
    void setAppBarLight();
    QWidget *appBar() const { return m_appBar; }
    QHBoxLayout *appBarActions() const { return m_actions; }
    QToolButton *backButton() const { return m_back; }
    // the content area, with a vertical layout
    QWidget *body() const { return m_body; }
    QVBoxLayout *bodyLayout() const { return m_bodyLayout; }

    // what takes the focus when the screen opens: the widget set here (a
    // screen's list), else the body's first field
    void setFirstFocus(QWidget *w) { m_firstFocus = w; }
    void focusFirst();

    Navigator *navigator() const;
    // pops this screen with a result (when it is on top)
    void pop(const QVariant &result = {});

signals:
    void poppedFromStack(const QVariant &result);

protected:
    // runs once, the first time the screen is shown (its "start")
    virtual void onStart() {}
    void showEvent(QShowEvent *e) override;

private:
    QWidget *m_appBar;
    QLabel *m_title;
    QToolButton *m_back = nullptr;
    QHBoxLayout *m_actions;
    QHBoxLayout *m_bar;
    QWidget *m_balance = nullptr;
    QWidget *m_separator = nullptr;
    QWidget *m_rule = nullptr;
    bool m_light = false;
    QWidget *m_body;
    QVBoxLayout *m_bodyLayout;
    bool m_started = false;
    QPointer<QWidget> m_firstFocus;
};
