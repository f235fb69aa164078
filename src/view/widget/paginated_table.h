#pragma once
#include <QPointer>
#include <QWidget>

class QAbstractItemModel;
class QLabel;
class QPushButton;
class QTableView;
class PageModel;

// A table that shows one page of its source's rows at a time, with a footer
// saying which rows of how many are shown and stepping to the previous and
// the next page. The source is read only for the rows of the page shown.
// Each column is as wide as its page's cells and title need, and the room
// left is shared by the titled columns; when the room is short, every
// column gives up its share of it and long texts end in "…".
// A reader meets it as a table of the page's rows, each cell named with its
// column; Tab reaches it, and Up and Down move the current row (on into the
// next or the previous page).
class PaginatedTable : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 48;
    static constexpr int kHeadingHeight = 56;

    explicit PaginatedTable(int rowsPerPage, QWidget *parent = nullptr);
    ~PaginatedTable() override;

    // Shows a new source, which the table takes over (the previous one goes).
    // firstPage goes back to page 1; otherwise the page stays, or becomes the
    // last one when the new rows end before it.
    void setSource(QAbstractItemModel *source, bool firstPage);
    QAbstractItemModel *source() const { return m_source; }

    int rowsPerPage() const { return m_rowsPerPage; }
    int page() const { return m_page; } // from 0
    int pageCount() const;              // at least 1
    void setPage(int page);
    void nextPage() { setPage(m_page + 1); }
    void previousPage() { setPage(m_page - 1); }

    QTableView *view() const { return m_view; }
    QLabel *footerText() const { return m_footer; }
    QPushButton *previousButton() const { return m_previous; }
    QPushButton *nextButton() const { return m_next; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void sayCurrentRow();
    void fitColumns();

    int m_rowsPerPage;
    int m_page = 0;
    QPointer<QAbstractItemModel> m_source;
    PageModel *m_pageModel;
    QTableView *m_view;
    QLabel *m_footer;
    QPushButton *m_previous;
    QPushButton *m_next;
};
