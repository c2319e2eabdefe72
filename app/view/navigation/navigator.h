#pragma once

#include <QList>
#include <QPointer>
#include <QStackedWidget>
#include <QVariantMap>

#include <functional>

class Screen;

// A named page of the route table: the builder makes a fresh screen whenever the route opens.
struct AppRoute {
    QString name;
    std::function<Screen *()> builder;
};

// The navigation stack of the program: screens pushed by route name with an argument map, popped
// by the back arrow. It tells the controller registry which named screen is current, so
// controllers registered under a screen go with it.
class Navigator : public QStackedWidget {
    Q_OBJECT
public:
    explicit Navigator(QWidget *parent = nullptr);
    ~Navigator() override;

    // The navigator of the running program (the root's), or nullptr.
    static Navigator *root();
    static void setRoot(Navigator *navigator);

    void setRoutes(QList<AppRoute> routes);
    QStringList routeNames() const;

    // Opens the route on top of the stack; nullptr (after a warning) for an unknown name.
    Screen *pushNamed(const QString &name, const QVariantMap &arguments = {});
    void push(Screen *screen);
    // Replaces the top screen, fading the new one in over `fadeMs`; the old one leaves the stack
    // (back does not return to it).
    void pushReplacement(Screen *screen, int fadeMs = 0);
    // Goes back one screen; false (and nothing happens) when the top screen is the last one.
    bool maybePop();
    // Pops until the route is on top (or only one screen is left).
    void popUntil(const QString &name);

    int depth() const { return int(m_stack.size()); }
    Screen *top() const;
    QStringList stackNames() const;

Q_SIGNALS:
    void stackChanged();

private:
    void removeScreen(Screen *screen);
    void activate(Screen *screen);

    QList<AppRoute> m_routes;
    QList<QPointer<Screen>> m_stack;
};
