// The invoice document: a one-page invoice and a 200-item invoice laid out and written to PDF
// bytes (goals: under 150 ms and 600 ms). Beside each, the bound: the PDF writer alone drawing the
// same texts in the same font at fixed places, without measuring or laying anything out.
#include "pdf/pdf_invoice_api.h"
#include "support/invoice_examples.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace {

void BM_Invoice(benchmark::State &state)
{
    const Invoice invoice = state.range(0) == 2 ? InvoiceExamples::worked() : InvoiceExamples::withItems(int(state.range(0)));
    // Once per run, as in the desk.
    PdfInvoiceApi::loadFontFamily();
    PdfInvoiceApi::loadFallbackFamilies();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray pdf = PdfInvoiceApi::render(invoice);
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.constData());
    }
    state.counters["pdf_kib"] = double(bytes) / 1024;
}
BENCHMARK(BM_Invoice)->Arg(2)->Arg(200)->Unit(benchmark::kMillisecond);

// Every text of the invoice's rows, drawn by the writer with no layout: nine texts a row (six
// cells), plus the fixed blocks, one page per 30 rows.
void BM_WriterAlone(benchmark::State &state)
{
    const Invoice invoice = state.range(0) == 2 ? InvoiceExamples::worked() : InvoiceExamples::withItems(int(state.range(0)));
    const QString family = PdfInvoiceApi::loadFontFamily();
    for (auto _ : state) {
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&writer);
        QFont font(family);
        font.setPointSizeF(10);
        p.setFont(font);
        const qreal line = writer.resolution() * 14 / 72.0;
        int row = 0;
        for (int i = 0; i < 30; ++i)
            p.drawText(QPointF(0, line * ++row), QStringLiteral("Company Information"));
        for (const InvoiceItem &item : invoice.items) {
            if (row > 50) {
                writer.newPage();
                row = 0;
            }
            const qreal y = line * ++row;
            const QString cells[] = {item.description, item.date.toString(), QString::number(item.quantity),
                                     QString::number(item.unitPrice), QString::number(item.vat),
                                     QString::number(item.unitPrice * item.quantity)};
            qreal x = 0;
            for (const QString &cell : cells) {
                p.drawText(QPointF(x, y), cell);
                x += writer.resolution();
            }
        }
        p.end();
        benchmark::DoNotOptimize(pdf.constData());
    }
}
BENCHMARK(BM_WriterAlone)->Arg(2)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
