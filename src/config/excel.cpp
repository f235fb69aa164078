#include "config/config.h"
#include "output/output_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <xlsxwriter.h>

// Both exports build one worksheet, every cell as a string (a text such as
// "=1+1" stays text), off the UI thread; see output::exportFile for the rest.
namespace {

constexpr double kColumnWidths[] = {16.82, 18.82, 13.82, 13.2,  13.2,  10.73,
                                    10.82, 10.46, 15.46, 15.46, 20.46, 10.46};

QString lxwText(lxw_error e)
{
    return QString::fromUtf8(lxw_strerror(e));
}

class Sheet
{
public:
    explicit Sheet(int dataSize)
    {
        if (!m_dir.isValid())
            throw OutputError(QStringLiteral("Folder sementara tidak tersedia: ") + m_dir.errorString());
        m_path = m_dir.filePath(QStringLiteral("book.xlsx"));
        m_book = workbook_new(QFile::encodeName(m_path).constData());
        if (!m_book)
            throw OutputError(QStringLiteral("Workbook tidak dapat dibuat"));
        m_sheet = workbook_add_worksheet(m_book, nullptr);
        if (!m_sheet)
            throw OutputError(QStringLiteral("Worksheet tidak dapat dibuat"));
        worksheet_gridlines(m_sheet, LXW_SHOW_SCREEN_GRIDLINES);
        for (lxw_col_t c = 0; c < std::size(kColumnWidths); ++c)
            check(worksheet_set_column(m_sheet, c, c, kColumnWidths[c], nullptr));

        m_title = workbook_add_format(m_book);
        format_set_font_size(m_title, 14);

        m_header = workbook_add_format(m_book);
        format_set_bold(m_header);
        format_set_font_size(m_header, 12);
        format_set_align(m_header, LXW_ALIGN_CENTER);
        format_set_bg_color(m_header, 0x1CAF82);
        format_set_font_color(m_header, LXW_COLOR_WHITE);

        m_data = workbook_add_format(m_book);
        format_set_font_size(m_data, dataSize);

        m_footer = workbook_add_format(m_book);
        format_set_bold(m_footer);
        format_set_font_size(m_footer, 12);
        format_set_align(m_footer, LXW_ALIGN_CENTER);
        format_set_bg_color(m_footer, 0xBFBFBF);
        format_set_font_color(m_footer, LXW_COLOR_WHITE);
    }
    ~Sheet()
    {
        if (m_book)
            lxw_workbook_free(m_book);
    }
    Sheet(const Sheet &) = delete;
    Sheet &operator=(const Sheet &) = delete;

    // rows and columns counted from 1
    void title(const QString &text) { write(1, 1, text, m_title); }
    void headers(int row, const QStringList &texts) { line(row, texts, m_header); }
    void footer(int row, const QStringList &texts) { line(row, texts, m_footer); }
    void rows(int firstRow, const QList<ExcelRow> &rows)
    {
        for (qsizetype r = 0; r < rows.size(); ++r) {
            int col = 1;
            for (const auto &cell : rows.at(r))
                write(firstRow + r, col++, cell.second, m_data);
        }
    }

    // the finished file's bytes; the workbook is gone afterwards
    QByteArray close()
    {
        const lxw_error e = workbook_close(m_book);
        m_book = nullptr;
        check(e);
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            throw OutputError(file.errorString());
        return file.readAll();
    }

private:
    void line(int row, const QStringList &texts, lxw_format *format)
    {
        for (qsizetype i = 0; i < texts.size(); ++i)
            write(row, int(i) + 1, texts.at(i), format);
    }
    void write(qsizetype row, int col, const QString &text, lxw_format *format)
    {
        // the library's index types are narrower than ours
        if (row > LXW_ROW_MAX || col > LXW_COL_MAX)
            check(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
        check(worksheet_write_string(m_sheet, lxw_row_t(row - 1), lxw_col_t(col - 1),
                                     text.toUtf8().constData(), format));
    }
    static void check(lxw_error e)
    {
        if (e != LXW_NO_ERROR)
            throw OutputError(lxwText(e));
    }

    QTemporaryDir m_dir;
    QString m_path;
    lxw_workbook *m_book = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    lxw_format *m_title = nullptr;
    lxw_format *m_header = nullptr;
    lxw_format *m_data = nullptr;
    lxw_format *m_footer = nullptr;
};

} // namespace

QCoro::Task<void> config::createExcel(QStringList headers, QList<ExcelRow> rows, QString title)
{
    auto build = [headers, rows, title] {
        Sheet sheet(10);
        sheet.title(title);
        sheet.headers(2, headers);
        sheet.rows(3, rows);
        return sheet.close();
    };
    return output::exportFile(title, QStringLiteral(".xlsx"), build);
}

QCoro::Task<void> config::createExcel2(QStringList header1, QStringList header2, QList<ExcelRow> rows1,
                                       QList<ExcelRow> rows2, QStringList footer, QString title)
{
    auto build = [header1, header2, rows1, rows2, footer, title] {
        Sheet sheet(12);
        sheet.title(title);
        sheet.headers(2, header1);
        sheet.headers(4, header2);
        // one header row is expected; a further one overwrites row 4
        sheet.rows(3, rows1);
        sheet.rows(5, rows2);
        sheet.footer(5 + int(rows2.size()), footer);
        return sheet.close();
    };
    return output::exportFile(title, QStringLiteral(".xlsx"), build);
}
