#pragma once

#include "view/navigation/screen.h"

#include <QPointer>
#include <QUrl>
#include <qcoro/qcorotask.h>

class QLabel;

// A page about the product, with a link to the maker's web site. Its texts are English in every
// UI language.
class AboutUsScreen : public Screen {
    Q_OBJECT
public:
    explicit AboutUsScreen(QWidget *parent = nullptr);

    // The page's texts, top to bottom (headings and lines).
    QStringList texts() const;
    QLabel *link() const { return m_link; }

    // A tap on the link: opens the web site in the browser. Throws AppError "Could not launch
    // <address>" when the system cannot open it.
    QCoro::Task<> openWebsite();

protected:
    void build(QVBoxLayout *layout) override;

private:
    QPointer<QLabel> m_link;
};
