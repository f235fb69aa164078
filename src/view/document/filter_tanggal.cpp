#include "view/document/filter_tanggal.h"
#include "core/controller.h"
#include "view/common/accessible.h"
#include "view/document/icons.h"
#include "view/widget/date_range_picker.h"

#include "view/widget/cells.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

FilterTanggal::FilterTanggal(Binding binding, QWidget *parent)
    : DialogContent(parent), m_binding(std::move(binding))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    auto *top = new QHBoxLayout();
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("filterClose"));
    close->setText(QStringLiteral("✕"));
    close->setAutoRaise(true);
    close->setStyleSheet(QStringLiteral("QToolButton { border: none; font-size: 18px; }"));
    close->setAccessibleName(QStringLiteral("Tutup"));
    connect(close, &QToolButton::clicked, this, [this] { done(); });
    setAccessibleRole(this, QAccessible::Dialog);
    setAccessibleName(QStringLiteral("Filter Tanggal"));
    setEscapeButton(close);
    top->addWidget(close);
    auto *title = new QLabel(QStringLiteral("Filter Tanggal"), this);
    QFont f = title->font();
    f.setBold(true);
    f.setPixelSize(18);
    title->setFont(f);
    top->addWidget(title);
    top->addStretch(1);
    layout->addLayout(top);

    m_picker = new DateRangePicker(this);
    m_picker->bind(m_binding.state);
    layout->addWidget(m_picker, 1);
    setFirstFocus(m_picker);
    connect(m_picker, &DateRangePicker::rangeChanged, this, [this](const DateSelection &s) {
        if (m_binding.onSelectionChanged)
            m_binding.onSelectionChanged(s);
        refresh();
    });

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("filterOk"));
    m_ok->setFixedHeight(48);
    layout->addWidget(m_ok);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (m_binding.rangeComplete && m_binding.rangeComplete())
            done(true);
    });
    if (m_binding.controller)
        connect(m_binding.controller, &Controller::changed, this, &FilterTanggal::refresh);
    refresh();
}

void FilterTanggal::refresh()
{
    const bool on = m_binding.rangeComplete && m_binding.rangeComplete();
    m_ok->setProperty("rangeComplete", on);
    m_ok->setStyleSheet(on ? QStringLiteral("QPushButton { background: #1CAF82; color: white; }")
                           : QStringLiteral("QPushButton { background: #BFBFBF; color: white; }"));
}

QSize FilterTanggal::sizeHint() const
{
    const QWidget *w = window();
    if (!w || w == this)
        return {560, 480};
    return {w->width() / 2, int(w->height() / 1.5)};
}

void FilterTanggal::paintEvent(QPaintEvent *)
{
    paintPanel(this, 16);
}
