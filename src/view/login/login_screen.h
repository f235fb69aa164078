#pragma once
#include "view/common/screen.h"

#include <QPixmap>

class QLineEdit;
class QPushButton;
class LoginAnimation;

// The first screen: user name and password over the background picture.
// A successful login replaces it with the home screen.
class LoginScreen : public Screen
{
    Q_OBJECT
public:
    LoginScreen();
    QLineEdit *usernameField() const { return m_username; }
    QLineEdit *passwordField() const { return m_password; }
    QPushButton *loginButton() const { return m_login; }
    LoginAnimation *animation() const { return m_animation; }

protected:
    void onStart() override;
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    void login();

    QLineEdit *m_username;
    QLineEdit *m_password;
    QPushButton *m_login;
    LoginAnimation *m_animation;
    QPixmap m_background;
};

// The company name as a white outline, with the program's name drawn fully
// transparent at the same place.
class LoginTitle : public QWidget
{
    Q_OBJECT
public:
    explicit LoginTitle(QWidget *parent = nullptr);
    static QString companyName() { return QStringLiteral("PT. VELTARO"); }
    static QString programName() { return QStringLiteral("PROGRAM PEMBELIAN DEMO"); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QFont m_font;
};
