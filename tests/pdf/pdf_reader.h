#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// Reads a PDF as a clerk's viewer would, through the poppler and zbar command-line tools.
// Each call gives nothing when the tool is not installed.
class PdfReader {
public:
    explicit PdfReader(const QByteArray &pdf) : m_file(m_dir.filePath(QStringLiteral("invoice.pdf")))
    {
        QFile out(m_file);
        if (out.open(QIODevice::WriteOnly))
            out.write(pdf);
    }

    static bool has(const QString &tool) { return !QStandardPaths::findExecutable(tool).isEmpty(); }

    // The text of all pages, or of page `page` (from 1), laid out as on the page.
    std::optional<QString> text(int page = 0) const
    {
        QStringList args{QStringLiteral("-layout")};
        if (page > 0)
            args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
        args << m_file << QStringLiteral("-");
        return run(QStringLiteral("pdftotext"), args);
    }

    struct Word {
        QString text;
        QRectF box; // points, from the page's top-left corner
        int page;   // from 1
    };
    struct Words {
        QSizeF pageSize;
        QList<Word> words;
    };
    // Every word with the box it is drawn in.
    std::optional<Words> words() const
    {
        const auto html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), m_file, QStringLiteral("-")});
        if (!html)
            return std::nullopt;
        Words out;
        static const QRegularExpression tag(QStringLiteral(
            "<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|"
            "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
        int page = 0;
        for (auto it = tag.globalMatch(*html); it.hasNext();) {
            const auto m = it.next();
            if (!m.captured(1).isEmpty()) {
                out.pageSize = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
                ++page;
                continue;
            }
            out.words.append({m.captured(7), QRectF(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()),
                                                    QPointF(m.captured(5).toDouble(), m.captured(6).toDouble())),
                              page});
        }
        return out;
    }

    std::optional<int> pageCount() const
    {
        const auto info = run(QStringLiteral("pdfinfo"), {m_file});
        if (!info)
            return std::nullopt;
        for (const QString &line : info->split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("Pages:")))
                return line.mid(6).trimmed().toInt();
        return std::nullopt;
    }

    // The fonts the document uses, as pdffonts lists them.
    std::optional<QString> fonts() const { return run(QStringLiteral("pdffonts"), {m_file}); }

    // What a barcode scanner reads on page 1, rendered at `dpi`.
    std::optional<QString> scanCodes(int dpi = 200) const
    {
        const auto png = renderPage(1, dpi);
        if (!png)
            return std::nullopt;
        return run(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), *png}, true);
    }

    // Page `page` (from 1) as a viewer draws it at `dpi`: what is clipped away is not there.
    std::optional<QImage> pageImage(int page, int dpi) const
    {
        const auto png = renderPage(page, dpi);
        if (!png)
            return std::nullopt;
        const QImage image(*png);
        return image.isNull() ? std::nullopt : std::optional<QImage>(image);
    }

private:
    // The PNG file of one rendered page.
    std::optional<QString> renderPage(int page, int dpi) const
    {
        const QString prefix = m_dir.filePath(QStringLiteral("page%1-%2").arg(page).arg(dpi));
        if (!run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                              QString::number(page), QStringLiteral("-l"), QString::number(page),
                                              QStringLiteral("-singlefile"), QStringLiteral("-png"), m_file, prefix}))
            return std::nullopt;
        return prefix + QStringLiteral(".png");
    }

    static std::optional<QString> run(const QString &tool, const QStringList &args, bool anyExit = false)
    {
        if (!has(tool))
            return std::nullopt;
        QProcess process;
        process.start(tool, args);
        if (!process.waitForFinished(60000))
            return std::nullopt;
        if (!anyExit && (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0))
            return std::nullopt;
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QTemporaryDir m_dir;
    QString m_file;
};
