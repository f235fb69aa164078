#include "config/config.h"
#include "output/output_files.h"

#include "output/row_source.h"

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <algorithm>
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

// A band of rows written from `firstRow` down (rows counted from 1) in one
// format. Bands are given in the order the layout writes them: where two
// cover one cell, the later one's text and format stand.
struct Band
{
    int firstRow;
    output::TableSource rows;
    lxw_format *format;
};

output::TableSource single(const QStringList &texts)
{
    return output::listSource(QList<QStringList>{texts});
}

output::TableSource cellTexts(const QList<ExcelRow> &rows)
{
    return {rows.size(), [rows](qsizetype i) {
                QStringList texts;
                texts.reserve(rows.at(i).size());
                for (const auto &cell : rows.at(i))
                    texts.append(cell.second);
                return texts;
            }};
}

output::TableSource mappedCells(Rows rows, ExcelCells cells)
{
    return output::mappedSource<QStringList>(std::move(rows), std::move(cells));
}

// One worksheet in constant-memory mode: each row goes to disk once the next
// one starts, so rows are written strictly top to bottom.
class Sheet
{
public:
    Sheet(const QString &path, int dataSize)
    {
        // the worksheet's temporary data lies beside the file, not in a
        // temporary folder that the system may hold in memory
        m_tmpdir = QFile::encodeName(QFileInfo(path).absolutePath());
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = m_tmpdir.data();
        m_book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
        if (!m_book)
            throw OutputError(QStringLiteral("Workbook tidak dapat dibuat"));
        m_sheet = workbook_add_worksheet(m_book, nullptr);
        if (!m_sheet)
            throw OutputError(QStringLiteral("Worksheet tidak dapat dibuat"));
        worksheet_gridlines(m_sheet, LXW_SHOW_SCREEN_GRIDLINES);
        for (lxw_col_t c = 0; c < std::size(kColumnWidths); ++c)
            check(worksheet_set_column(m_sheet, c, c, kColumnWidths[c], nullptr));

        title = workbook_add_format(m_book);
        format_set_font_size(title, 14);

        header = workbook_add_format(m_book);
        format_set_bold(header);
        format_set_font_size(header, 12);
        format_set_align(header, LXW_ALIGN_CENTER);
        format_set_bg_color(header, 0x1CAF82);
        format_set_font_color(header, LXW_COLOR_WHITE);

        data = workbook_add_format(m_book);
        format_set_font_size(data, dataSize);

        footer = workbook_add_format(m_book);
        format_set_bold(footer);
        format_set_font_size(footer, 12);
        format_set_align(footer, LXW_ALIGN_CENTER);
        format_set_bg_color(footer, 0xBFBFBF);
        format_set_font_color(footer, LXW_COLOR_WHITE);
    }
    ~Sheet()
    {
        if (m_book)
            lxw_workbook_free(m_book);
    }
    Sheet(const Sheet &) = delete;
    Sheet &operator=(const Sheet &) = delete;

    lxw_format *title = nullptr;
    lxw_format *header = nullptr;
    lxw_format *data = nullptr;
    lxw_format *footer = nullptr;

    // Every band, row by row; each band's rows are made once, in order.
    void write(const QList<Band> &bands)
    {
        qsizetype last = 0;
        for (const Band &b : bands)
            last = std::max(last, b.firstRow + b.rows.size - 1);
        QList<std::pair<QString, lxw_format *>> cells;
        for (qsizetype row = 1; row <= last; ++row) {
            cells.clear();
            for (const Band &b : bands) {
                const qsizetype i = row - b.firstRow;
                if (i < 0 || i >= b.rows.size)
                    continue;
                const QStringList texts = b.rows.at(i);
                if (cells.size() < texts.size())
                    cells.resize(texts.size());
                for (qsizetype c = 0; c < texts.size(); ++c)
                    cells[c] = {texts.at(c), b.format};
            }
            for (qsizetype c = 0; c < cells.size(); ++c)
                if (cells.at(c).second)
                    write(row, c + 1, cells.at(c).first, cells.at(c).second);
        }
    }

    // writes the file; the workbook is gone afterwards
    void close()
    {
        const lxw_error e = workbook_close(m_book);
        m_book = nullptr;
        check(e);
    }

private:
    void write(qsizetype row, qsizetype col, const QString &text, lxw_format *format)
    {
        // the library's index types are narrower than ours
        if (row > LXW_ROW_MAX || col > LXW_COL_MAX)
            check(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
        // encoded into one buffer, not a new one per cell
        m_utf8.resize(m_encoder.requiredSpace(text.size()) + 1);
        *m_encoder.appendToBuffer(m_utf8.data(), text) = '\0';
        check(worksheet_write_string(m_sheet, lxw_row_t(row - 1), lxw_col_t(col - 1), m_utf8.constData(),
                                     format));
    }
    static void check(lxw_error e)
    {
        if (e != LXW_NO_ERROR)
            throw OutputError(lxwText(e));
    }

    QByteArray m_tmpdir;
    QStringEncoder m_encoder{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
    QByteArray m_utf8;
    lxw_workbook *m_book = nullptr;
    lxw_worksheet *m_sheet = nullptr;
};

// The list export: title, column titles, one row per record.
QCoro::Task<void> listExport(QStringList headers, output::TableSource rows, QString title)
{
    auto write = [headers, rows, title](const QString &path) {
        Sheet sheet(path, 10);
        sheet.write(
            {{1, single({title}), sheet.title}, {2, single(headers), sheet.header}, {3, rows, sheet.data}});
        sheet.close();
    };
    return output::exportFile(title, QStringLiteral(".xlsx"), std::move(write));
}

// One document: its title, its header row, its line titles, its lines and
// the footer below them. One header row is expected; a further one
// overwrites row 4 and what follows, as the rows fall.
QCoro::Task<void> documentExport(QStringList header1, QStringList header2, output::TableSource rows1,
                                 output::TableSource rows2, QStringList footer, QString title)
{
    auto write = [=](const QString &path) {
        Sheet sheet(path, 12);
        sheet.write({{1, single({title}), sheet.title},
                     {2, single(header1), sheet.header},
                     {4, single(header2), sheet.header},
                     {3, rows1, sheet.data},
                     {5, rows2, sheet.data},
                     {5 + int(rows2.size), single(footer), sheet.footer}});
        sheet.close();
    };
    return output::exportFile(title, QStringLiteral(".xlsx"), std::move(write));
}

} // namespace

QCoro::Task<void> config::createExcel(QStringList headers, QList<ExcelRow> rows, QString title)
{
    return listExport(std::move(headers), cellTexts(rows), std::move(title));
}

QCoro::Task<void> config::createExcel(QStringList headers, Rows rows, ExcelCells cells, QString title)
{
    return listExport(std::move(headers), mappedCells(std::move(rows), std::move(cells)), std::move(title));
}

QCoro::Task<void> config::createExcel2(QStringList header1, QStringList header2, QList<ExcelRow> rows1,
                                       QList<ExcelRow> rows2, QStringList footer, QString title)
{
    return documentExport(std::move(header1), std::move(header2), cellTexts(rows1), cellTexts(rows2),
                          std::move(footer), std::move(title));
}

QCoro::Task<void> config::createExcel2(QStringList header1, QStringList header2, QList<ExcelRow> rows1,
                                       Rows lines, ExcelCells lineCells, QStringList footer, QString title)
{
    return documentExport(std::move(header1), std::move(header2), cellTexts(rows1),
                          mappedCells(std::move(lines), std::move(lineCells)), std::move(footer),
                          std::move(title));
}
