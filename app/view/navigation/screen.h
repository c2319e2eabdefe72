#pragma once

#include <QPointer>
#include <QVariantMap>
#include <QVBoxLayout>
#include <QWidget>

class Navigator;

// Base of every screen. A screen builds what it shows in build(); rebuild() drops all of it and
// builds it again, which is how a change of language reaches every visible text (screens look
// their texts up while building). State that must survive a rebuild lives in controllers or in
// members the screen keeps itself.
class Screen : public QWidget {
    Q_OBJECT
public:
    explicit Screen(QWidget *parent = nullptr);

    // The route the screen was opened under ("" for screens not opened by name) and its arguments.
    QString routeName() const { return m_routeName; }
    const QVariantMap &arguments() const { return m_arguments; }
    void setRoute(const QString &name, const QVariantMap &arguments);

    // The navigator whose stack holds this screen (nullptr while it is not on a stack).
    Navigator *navigator() const;

    // Builds the screen again from scratch.
    void rebuild();
    // The widget build() fills; replaced by every rebuild.
    QWidget *content() const { return m_content; }
    int buildCount() const { return m_builds; }

protected:
    // Fills content() (its layout is a margin-less QVBoxLayout). Runs when the screen is first
    // shown and after every change of language.
    virtual void build(QVBoxLayout *layout) = 0;
    // Runs after the screen has been removed from its navigator's stack.
    virtual void removedFromStack() {}
    void showEvent(QShowEvent *event) override;

private:
    friend class Navigator;
    void ensureBuilt();

    QString m_routeName;
    QVariantMap m_arguments;
    QPointer<QWidget> m_content;
    QPointer<Navigator> m_navigator;
    int m_builds = 0;
};

// The bar at the top of pushed screens: a back arrow when there is a screen to go back to, and
// the title.
QWidget *buildAppBar(Screen *screen, const QString &title);
// The plain bar of a page without a title: black icons on white.
QWidget *buildPlainAppBar(Screen *screen);
