#pragma once

#include <QWidget>

#include <functional>

// One row of the language list, 32 px high and tappable as a whole: the flag (20 px high),
// a 10 px gap, the name in bold 16 px and, for the language in use, a primaryColor tick.
class LanguageRow : public QWidget {
    Q_OBJECT
public:
    LanguageRow(const QString &country, const QString &name, bool selected, std::function<void()> onTap, QWidget *parent = nullptr);
    bool isSelected() const { return m_selected; }
    QString name() const { return m_name; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_name;
    bool m_selected;
    std::function<void()> m_onTap;
};
