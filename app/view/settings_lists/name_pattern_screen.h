#pragma once

#include "view/navigation/screen.h"

#include <QPointer>
#include <QStringList>
#include <qcoro/qcorotask.h>

class ConnectivityController;
class NamePatternController;

// The display order of guest names for the current call server: "First Name, Last Name" or
// "Last Name, First Name". A tap stores the choice at once, locally and in the cloud store.
class NamePatternScreen : public Screen {
    Q_OBJECT
public:
    explicit NamePatternScreen(QWidget *parent = nullptr);

    // The two order texts, in the language active when the screen was made; index = order.
    const QStringList &orders() const { return m_orders; }
    // The row that shows the check mark, -1 for none.
    int checkedRow() const;
    QString bannerMessage() const { return m_banner; }

    // A tap on row `index`.
    QCoro::Task<> choose(int index);

Q_SIGNALS:
    void orderStored(int index);

protected:
    void build(QVBoxLayout *layout) override;

private:
    void buildBody();

    NamePatternController *m_pattern;
    ConnectivityController *m_connectivity;
    QStringList m_orders;
    QString m_banner;
    QPointer<QVBoxLayout> m_body;
    QPointer<QWidget> m_bodyWidget;
    QList<QPointer<QWidget>> m_ticks;
};
