#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include <functional>

// The full-page country list of the phone field: a search box (hint "Search") over the
// countries with their round flags and dialling codes. Covers the whole window until a country
// is chosen or the page is closed.
class CountryPicker : public QWidget {
    Q_OBJECT
public:
    CountryPicker(QWidget *window, std::function<void(const QString &isoCode)> onChosen);

    QLineEdit *searchBox() const { return m_search; }
    QListWidget *list() const { return m_list; }
    void choose(const QString &isoCode);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void filter(const QString &text);

    QLineEdit *m_search;
    QListWidget *m_list;
    std::function<void(const QString &)> m_onChosen;
};
