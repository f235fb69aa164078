#include "config/theme.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>

static QString familyOr(const QString &wanted, const QString &fallback)
{
    return QFontDatabase::families().contains(wanted) ? wanted : fallback;
}

QString unreadableInputRule()
{
    return QStringLiteral(
        "QLineEdit[unreadable=\"true\"] { border: 1px solid #E53935; background: #FDECEA; }");
}

QString inputDecorationTheme()
{
    // outlined, corners 10, 1 px grey in every state (focus is not highlighted)
    const QString rules = QStringLiteral(
        "QLineEdit, QPlainTextEdit, QTextEdit, QComboBox, QDateEdit, QSpinBox, QDoubleSpinBox {"
        " border: 1px solid #BFBFBF; border-radius: 10px; padding: 8px 12px; background: white;"
        " color: rgba(0,0,0,222); }"
        "QLineEdit:focus, QPlainTextEdit:focus, QComboBox:focus, QDateEdit:focus { border: 1px solid "
        "#BFBFBF; }"
        // the drop-down part sits inside the rounded border, with no frame of its own
        "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right; width: 24px;"
        " border: none; background: transparent; }"
        "QComboBox::down-arrow { image: url(:/assets/images/ic_arrow_down.svg); width: 18px; height: 18px; }"
        "QLineEdit:read-only { background: #F7F7F7; }"
        "QLabel[role=\"fieldLabel\"] { color: rgba(0,0,0,160); font-size: 12px; }");
    return rules + unreadableInputRule();
}

Theme theme()
{
    Theme t;
    t.fontFamily = familyOr(QStringLiteral("Roboto"), QApplication::font().family());
    t.styleSheet =
        QStringLiteral("QWidget#screen { background: white; }"
                       "QWidget#appBar { background: #1EA6FC; }"
                       "QLabel#appBarTitle { color: white; font-size: 18px; }"
                       "QToolButton#appBarIcon { border: none; background: transparent; }"
                       "QPushButton { background: #1EA6FC; color: white; border: none; border-radius: 6px;"
                       " padding: 8px 16px; }"
                       "QPushButton:disabled { background: #BFBFBF; }"
                       "QPushButton[flat=\"true\"] { background: transparent; color: black; }"
                       "QLabel[role=\"secondary\"] { color: #BFBFBF; }") +
        inputDecorationTheme();
    return t;
}

QString poppinsFamily()
{
    return familyOr(QStringLiteral("Poppins"), theme().fontFamily);
}

void applyTheme(QApplication &app)
{
    const Theme t = theme();
    QFont f(t.fontFamily);
    f.setPointSizeF(10.5);
    app.setFont(f);
    QPalette p = app.palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::WindowText, palette::text);
    p.setColor(QPalette::Text, palette::text);
    p.setColor(QPalette::Button, palette::primary);
    p.setColor(QPalette::Highlight, palette::primary);
    app.setPalette(p);
    app.setStyleSheet(t.styleSheet);
}

QString imagePath(const QString &baseName)
{
    return QStringLiteral(":/assets/images/") + baseName + QStringLiteral(".svg");
}

QPixmap imagePixmap(const QString &baseName, int height)
{
    QSvgRenderer r(imagePath(baseName));
    if (!r.isValid() || height <= 0)
        return {};
    const QSizeF def = r.defaultSize().isEmpty() ? QSizeF(1, 1) : QSizeF(r.defaultSize());
    const QSizeF logical(height * def.width() / def.height(), height);
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pm((logical * dpr).toSize());
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    r.render(&p);
    p.end();
    pm.setDevicePixelRatio(dpr);
    return pm;
}

QIcon imageIcon(const QString &baseName)
{
    return QIcon(imagePath(baseName));
}

QFont sizedFont(const QFont &base, int pixelSize, QFont::Weight weight, const QString &family)
{
    QFont f = base;
    if (!family.isEmpty())
        f.setFamily(family);
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    return f;
}
