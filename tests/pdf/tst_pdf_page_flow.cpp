#include "pdf/pdf_layout.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QtTest>

#include <memory>

namespace {

// Where each block was painted: on which page (counted by the footers painted so far) and at what height.
struct Placement {
    QString name;
    int page;
    qreal y;
    qreal height;
};

class Recorder {
public:
    QList<Placement> placed;
    int footers = 0;
    QList<qreal> footerTops;

    PdfBlock block(const QString &name, qreal height)
    {
        return {QSizeF(100, height), [this, name, height](QPainter &, QPointF at) {
                    placed.append({name, footers, at.y(), height});
                }};
    }
    PdfBlock footer(qreal height)
    {
        return {QSizeF(100, height), [this](QPainter &, QPointF at) {
                    ++footers;
                    footerTops << at.y();
                }};
    }
    // The first block that reaches below `bottom` (into the footer's room), or nothing.
    QString firstBelow(qreal bottom) const
    {
        for (const Placement &p : placed)
            if (p.y + p.height > bottom)
                return p.name;
        return {};
    }
    QStringList onPage(int page) const
    {
        QStringList names;
        for (const Placement &p : placed)
            if (p.page == page)
                names << p.name;
        return names;
    }
};

// A writer on an A4 page with no margins, in points (72 units per inch).
struct Document {
    QByteArray bytes;
    QBuffer buffer{&bytes};
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;

    Document()
    {
        buffer.open(QIODevice::WriteOnly);
        writer = std::make_unique<QPdfWriter>(&buffer);
        writer->setResolution(72);
        writer->setPageSize(QPageSize(QPageSize::A4));
        writer->setPageMargins(QMarginsF(0, 0, 0, 0));
        painter.begin(writer.get());
    }
    ~Document() { painter.end(); }
    qreal pageHeight() const { return writer->pageLayout().paintRectPixels(72).height(); }
};

} // namespace

class TestPdfPageFlow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void blockThatDoesNotFitStartsTheNextPage()
    {
        Document doc;
        Recorder r;
        PdfPageFlow flow(*doc.writer, doc.painter, r.footer(50), 10);
        const qreal room = doc.pageHeight() - 60;
        flow.add(r.block(QStringLiteral("a"), room - 100));
        flow.add(r.block(QStringLiteral("b"), 100)); // fits exactly
        flow.add(r.block(QStringLiteral("c"), 1));
        QCOMPARE(flow.pageCount(), 2);
        QCOMPARE(r.onPage(1), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(r.onPage(2), QStringList{QStringLiteral("c")});
        QCOMPARE(r.placed.last().y, 0.0);
    }

    // Every page gets the footer once, at its bottom.
    void footerOnEveryPageAtTheBottom()
    {
        Document doc;
        Recorder r;
        PdfPageFlow flow(*doc.writer, doc.painter, r.footer(40), 10);
        for (int i = 0; i < 30; ++i)
            flow.add(r.block(QString::number(i), 100));
        QVERIFY(flow.pageCount() > 3);
        QCOMPARE(r.footers, flow.pageCount());
        for (qreal top : r.footerTops)
            QCOMPARE(top, doc.pageHeight() - 40);
        QCOMPARE(r.firstBelow(doc.pageHeight() - 50), QString());
    }

    // The header row starts every page the table runs over; rows never reach into the footer.
    void tableRepeatsItsHeaderOnEveryPage()
    {
        Document doc;
        Recorder r;
        PdfPageFlow flow(*doc.writer, doc.painter, r.footer(40), 10);
        PdfTable table{r.block(QStringLiteral("header"), 20), {}};
        for (int i = 0; i < 100; ++i)
            table.rows << r.block(QStringLiteral("row %1").arg(i), 18);
        flow.addTable(table);
        QVERIFY(flow.pageCount() > 1);
        int rows = 0;
        for (int page = 1; page <= flow.pageCount(); ++page) {
            const QStringList names = r.onPage(page);
            QCOMPARE(names.constFirst(), QStringLiteral("header"));
            QCOMPARE(names.count(QStringLiteral("header")), 1);
            for (const QString &name : names.mid(1))
                QCOMPARE(name, QStringLiteral("row %1").arg(rows++));
        }
        QCOMPARE(rows, 100);
        QCOMPARE(r.firstBelow(doc.pageHeight() - 50), QString());
    }

    // With room for the header but not its first row, the table starts on the next page.
    void headerNeverStandsAloneAtTheFoot()
    {
        Document doc;
        Recorder r;
        PdfPageFlow flow(*doc.writer, doc.painter, r.footer(40), 10);
        flow.add(r.block(QStringLiteral("above"), doc.pageHeight() - 50 - 30));
        flow.addTable({r.block(QStringLiteral("header"), 20), {r.block(QStringLiteral("row"), 18)}});
        QCOMPARE(r.onPage(1), QStringList{QStringLiteral("above")});
        QCOMPARE(r.onPage(2), (QStringList{QStringLiteral("header"), QStringLiteral("row")}));
    }

    // A gap that runs over the page end is dropped: the next page starts at its top.
    void gapAtABreakIsDropped()
    {
        Document doc;
        Recorder r;
        PdfPageFlow flow(*doc.writer, doc.painter, r.footer(40), 10);
        flow.add(r.block(QStringLiteral("a"), doc.pageHeight() - 100));
        flow.addGap(200);
        flow.add(r.block(QStringLiteral("b"), 10));
        QCOMPARE(flow.pageCount(), 2);
        QCOMPARE(r.placed.last().page, 2);
        QCOMPARE(r.placed.last().y, 0.0);
    }

    // A block taller than a page is placed at the top of a fresh page rather than looping.
    void blockTallerThanAPageTakesOnePage()
    {
        Document doc;
        Recorder r;
        PdfPageFlow flow(*doc.writer, doc.painter, r.footer(40), 10);
        flow.add(r.block(QStringLiteral("a"), 10));
        flow.add(r.block(QStringLiteral("huge"), doc.pageHeight() * 2));
        flow.add(r.block(QStringLiteral("b"), 10));
        QCOMPARE(flow.pageCount(), 3);
        QCOMPARE(r.onPage(2), QStringList{QStringLiteral("huge")});
        QCOMPARE(r.onPage(3), QStringList{QStringLiteral("b")});
    }
};

QTEST_MAIN(TestPdfPageFlow)
#include "tst_pdf_page_flow.moc"
