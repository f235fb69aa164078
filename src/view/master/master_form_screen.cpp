#include "view/master/master_form_screen.h"
#include "config/on_hover_button.h"
#include "config/theme.h"
#include "controller/master_data_controller.h"
#include "core/task_util.h"
#include "view/common/accessible.h"
#include "view/common/bind_text.h"
#include "view/document/icons.h"
#include "view/widget/live_number.h"

#include <QAction>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {
const char *const kLabelProperty = "masterLabel";

QCoro::Task<void> fillOnOpening(MasterDataController *c, bool isEdit, Row row)
{
    co_await c->init_add();
    if (isEdit)
        co_await c->init_edit(row);
    else
        co_await c->init_new();
}
} // namespace

MasterFormScreen::MasterFormScreen(MasterDataController *controller, MasterFormSpec spec, bool edit, Row row)
    : Screen(edit ? spec.titleEdit : spec.titleAdd), isEdit(edit), dataEdit(std::move(row)),
      m_controller(controller)
{
    setTitleSeparator(true);
    QVBoxLayout *body = bodyLayout();
    body->setContentsMargins(16, 8, 16, 0);

    m_tabs = new QTabWidget(this);
    m_tabs->setDocumentMode(true);
    // its tab bar takes the focus for it; a reader finds it named as the form
    m_tabs->setAccessibleName(title());
    m_tabs->setStyleSheet(
        u"QTabBar::tab { background: transparent; color: #1EA6FC; padding: 10px 18px; min-width: 120px;"
        " border: none; border-bottom: 2px solid transparent; }"
        "QTabBar::tab:selected { color: black; border-bottom: 2px solid #1CAF82; }"_s);
    for (const MasterFormTab &tab : spec.tabs) {
        QWidget *page = tab.page(m_controller);
        for (QLineEdit *edit : page->findChildren<QLineEdit *>()) {
            const QString label = edit->property(kLabelProperty).toString();
            if (label.isEmpty())
                continue;
            m_inputs.insert(label, edit);
            m_labels << label;
        }
        m_tabs->addTab(page, tab.title);
    }
    m_tabs->tabBar()->setVisible(m_tabs->count() > 1);
    body->addWidget(m_tabs, 1);
    // the form opens in its first field; the tab bar is a Tab stop like the others
    if (!m_labels.isEmpty())
        setFirstFocus(m_inputs.value(m_labels.first()));

    // button bar under a rule: "Batal", then "Simpan", at the right end
    auto *rule = new QFrame(this);
    rule->setFixedHeight(1);
    rule->setStyleSheet(u"background: #E0E0E0; border: none;"_s);
    layout()->addWidget(rule);
    auto *bar = new QWidget(this);
    auto *bl = new QHBoxLayout(bar);
    bl->setContentsMargins(16, 10, 16, 10);
    bl->addStretch(1);
    m_cancel = new QPushButton(u"Batal"_s, bar);
    m_cancel->setStyleSheet(u"QPushButton { background: white; color: black; font-weight: bold;"
                            " border: 1px solid #BFBFBF; border-radius: 6px; padding: 8px 24px; }"_s);
    m_save = new QPushButton(u"Simpan"_s, bar);
    m_save->setStyleSheet(u"QPushButton { background: #1CAF82; color: white; font-weight: bold;"
                          " border-radius: 6px; padding: 8px 24px; }"_s);
    bl->addWidget(new OnHoverButton(m_cancel, bar));
    bl->addSpacing(8);
    bl->addWidget(new OnHoverButton(m_save, bar));
    layout()->addWidget(bar);

    connect(m_cancel, &QPushButton::clicked, this, [this] { pop(); });
    connect(m_save, &QPushButton::clicked, this, [this] { startDetached(simpan(), "save"); });

    startDetached(fillOnOpening(m_controller, isEdit, dataEdit), "opening a master form");
}

MasterFormTab::MasterFormTab(const MasterTab &tab)
    : title(tab.title), page([tab](MasterDataController *c) { return masterTabPage(c, tab); })
{
}

MasterFormTab::MasterFormTab(QString t, std::function<QWidget *(MasterDataController *)> p)
    : title(std::move(t)), page(std::move(p))
{
}

QWidget *masterTabPage(MasterDataController *controller, const MasterTab &tab)
{
    auto *scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // no Tab stop of its own: Tab goes through its fields, which it scrolls into view
    scroll->setFocusPolicy(Qt::NoFocus);
    auto *outer = new QWidget();
    auto *ol = new QVBoxLayout(outer);
    ol->setContentsMargins(4, 12, 4, 12);
    auto *card = new QFrame(outer);
    card->setObjectName(u"formCard"_s);
    card->setStyleSheet(
        u"QFrame#formCard { background: white; border: 1px solid #E0E0E0; border-radius: 8px; }"_s);
    // a raised card
    auto *shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(8);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 40));
    card->setGraphicsEffect(shadow);
    auto *grid = new QGridLayout(card);
    grid->setContentsMargins(20, 16, 20, 16);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(12);
    // equal columns with narrow gaps: 5 : 1 : 5 : 1 : 5 ...
    const int columns = std::max(1, tab.columns);
    for (int c = 0; c < 2 * columns - 1; ++c)
        grid->setColumnStretch(c, c % 2 == 0 ? 5 : 1);

    int r = 0;
    for (const QList<MasterInput> &row : tab.rows) {
        for (int i = 0; i < row.size() && i < columns; ++i) {
            const MasterInput &in = row.at(i);
            auto *cell = new QWidget(card);
            auto *cl = new QVBoxLayout(cell);
            cl->setContentsMargins(0, 0, 0, 0);
            cl->setSpacing(4);
            auto *label = new QLabel(in.label, cell);
            QFont f = label->font();
            f.setPixelSize(14);
            label->setFont(f);
            cl->addWidget(label);
            auto *edit = new QLineEdit(cell);
            edit->setFixedHeight(40);
            edit->setStyleSheet(
                u"QLineEdit { border: 1px solid #BFBFBF; border-radius: 10px; padding: 0 12px;"
                " background: white; }"_s +
                unreadableInputRule());
            if (TextField *field = controller->field(in.key)) {
                if (in.amount)
                    bindAmount(edit, field);
                else
                    bindText(edit, field);
            }
            edit->setPlaceholderText(in.hint);
            edit->setReadOnly(in.readOnly);
            formField(label, edit, in.icon.isEmpty() ? QIcon() : docIcon(in.icon),
                      in.onTap ? std::function<void()>([edit, tap = in.onTap] { tap(edit); }) : nullptr);
            // the form finds its inputs by their labels
            edit->setProperty(kLabelProperty, in.label);
            cl->addWidget(edit);
            grid->addWidget(cell, r, 2 * i);
        }
        ++r;
    }
    for (int e = 0; e < tab.emptyRows; ++e, ++r)
        grid->setRowMinimumHeight(r, 62);
    // the blank strip under the last row
    grid->setRowMinimumHeight(r, 40);
    ol->addWidget(card);
    ol->addStretch(1);
    scroll->setWidget(outer);
    return scroll;
}

QCoro::Task<bool> MasterFormScreen::simpan()
{
    QPointer<MasterFormScreen> self(this);
    QJsonValue id(QJsonValue::Undefined);
    if (isEdit) {
        // an edit is always an update, keyed by the row's NO_ID ("" when it has none)
        id = dataEdit.value(u"NO_ID"_s);
        if (id.isUndefined())
            id = QJsonValue(QJsonValue::Null);
    }
    const bool saved = co_await m_controller->save(id);
    if (saved && self)
        self->pop();
    co_return saved;
}
