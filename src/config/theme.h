#pragma once
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QApplication;

// The application's look: colours, fonts and the style sheet every screen uses.
namespace palette {
inline const QColor primary{0x1E, 0xA6, 0xFC}; // app bars, buttons
inline const QColor green{0x1C, 0xAF, 0x82};   // success, confirm
inline const QColor red{0xFF, 0x52, 0x52};     // failure
inline const QColor grey{0xBF, 0xBF, 0xBF};    // rules, borders, secondary text
inline const QColor lightBlue{0xBB, 0xDE, 0xFB};
inline const QColor text{0, 0, 0, 222}; // black at 87 %
} // namespace palette

struct Theme
{
    QString fontFamily; // "Roboto", or the system default when it is missing
    QString styleSheet; // app-wide rules
};

// The theme; inputDecorationTheme() is its input-field part.
Theme theme();
QString inputDecorationTheme();
// the mark of an input whose text cannot be read (the "unreadable" property);
// an input with a style sheet of its own takes it into that sheet
QString unreadableInputRule();
// "Poppins" when installed, else the theme's font
QString poppinsFamily();
void applyTheme(QApplication &app);

// The bundled image ":/assets/images/<baseName>.svg", drawn height pixels high
// (width by its aspect), sharp on high-density screens.
QPixmap imagePixmap(const QString &baseName, int height);
QIcon imageIcon(const QString &baseName);
QString imagePath(const QString &baseName);
// base at a pixel size and weight, in family when one is given
QFont sizedFont(const QFont &base, int pixelSize, QFont::Weight weight = QFont::Normal,
                const QString &family = {});
