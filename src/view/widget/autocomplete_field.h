#pragma once
#include "core/row.h"

#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>

class QListWidget;

// A text field that offers suggestions under itself while it has the focus
// and holds text. The suggestions come from a provider (which decides the
// filter, the order and how many); picking one hands the form the row it
// showed, and Enter without a highlighted suggestion picks nothing. When the
// rows under the provider change, refreshSuggestions() offers them anew.
class AutocompleteField : public QLineEdit
{
    Q_OBJECT
public:
    struct Suggestion
    {
        QStringList cells; // shown side by side
        Row row;           // handed back on a pick
    };
    using Provider = std::function<QList<Suggestion>(const QString &text)>;

    explicit AutocompleteField(QWidget *parent = nullptr);
    ~AutocompleteField() override;
    void setProvider(Provider p) { m_provider = std::move(p); }
    void setCellStretch(QList<int> stretch) { m_stretch = std::move(stretch); }

    // what is offered for the current text (empty while there is none)
    QList<Suggestion> suggestions() const { return m_current; }
    bool popupVisible() const;
    // choose the n-th suggestion shown (as a click on it does)
    void pick(int n);
    void refreshSuggestions();

signals:
    void picked(const Row &row);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    void showPopup();
    void hidePopup();
    Provider m_provider;
    QList<int> m_stretch;
    QList<Suggestion> m_current;
    QPointer<QListWidget> m_popup;
};
