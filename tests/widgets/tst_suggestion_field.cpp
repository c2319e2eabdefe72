/*
 * Tests SuggestionField, a line edit that filters a suggestion list by case-insensitive substring
 * and shows the matches in a list. The keyboard moves a highlight through the offer; Return picks
 * the highlighted entry through picked, or with no highlight emits submitted; a click outside
 * closes the list and still reaches its target. The static matching function is the reference:
 * long lists are filtered away from the event loop, and the offer must end equal to matching for
 * the latest text and list.
 */
#include "widgets/suggestion_field.h"

#include "support/type_text.h"

#include <QApplication>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>

namespace {
// The field with a button close under it, as on the screens that use it.
struct Window {
    QWidget window;
    SuggestionField *field;
    QPushButton *button;
    // highlightFirst decides whether the first match is highlighted when the offer opens; focus
    // goes to the line edit after the window is exposed, so typed keys land there.
    explicit Window(bool highlightFirst)
    {
        window.resize(600, 400);
        auto *column = new QVBoxLayout(&window);
        field = new SuggestionField(highlightFirst, {}, &window);
        column->addWidget(field);
        button = new QPushButton(QStringLiteral("Save"), &window);
        column->addWidget(button);
        column->addStretch();
        window.show();
        QTest::qWaitForWindowExposed(&window);
        field->lineEdit()->setFocus();
    }
};

// A real click at a point of the window, delivered to whatever lies there.
void clickAt(QWidget *window, const QPoint &pos)
{
    // widgetAt resolves whichever widget lies on top at that screen point, so the click goes where
    // a user's would.
    const QPoint global = window->mapToGlobal(pos);
    QWidget *target = QApplication::widgetAt(global);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFromGlobal(global));
}

// Thousands of names, some beyond ASCII, as a hotel's stays give them.
QStringList manyNames()
{
    const QStringList first{"Anna", "Zoë", "ÅSA", "Jan", "Hanna", "Bo", "Émile"};
    const QStringList last{"Lee", "Brontë", "de Vries", "O'Brien", "Berg_5", "100%"};
    QStringList names;
    // i picks the first name by i % 7, the last name by i % 6 and a number by i % 700; i = 64
    // gives "Zoë Berg_5 64". The first arg fills %1 and %2, the second fills %3.
    for (int i = 0; i < 6000; ++i)
        names << QStringLiteral("%1 %2 %3").arg(first.at(i % first.size()), last.at(i % last.size())).arg(i % 700);
    return names;
}

QPoint centreOf(QWidget *widget)
{
    // The centre is mapped into top-level window coordinates, the frame clickAt expects.
    return widget->mapTo(widget->window(), widget->rect().center());
}
} // namespace

class TestSuggestionField : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void matchingIgnoresCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("empty offers all") << "" << QStringList{"Ann Lee", "annika", "Bo"};
        // Matching is by substring anywhere and ignores case: "NN" finds "Ann Lee" and "annika"
        // but not "Bo", in input order.
        QTest::newRow("inside, any case") << "NN" << QStringList{"Ann Lee", "annika"};
        QTest::newRow("none") << "x" << QStringList{};
    }
    void matchingIgnoresCase()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, offered);
        QCOMPARE(SuggestionField::matching({"Ann Lee", "annika", "Bo"}, text), offered);
    }

    void firstMatchHighlightedOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("highlightFirst");
        QTest::addColumn<int>("row");
        QTest::newRow("search field") << true << 0;
        QTest::newRow("plain field") << false << -1;
    }
    void firstMatchHighlightedOnlyWhenAsked()
    {
        QFETCH(bool, highlightFirst);
        QFETCH(int, row);
        Window w(highlightFirst);
        w.field->setSuggestions({"Ann Lee", "Annika", "Bo"});
        QTest::keyClicks(w.field->lineEdit(), "an");
        QVERIFY(w.field->isOfferShown());
        QCOMPARE(w.field->offered(), (QStringList{"Ann Lee", "Annika"}));
        // The search field starts on row 0; the plain field starts with no highlight, reported as
        // -1.
        QCOMPARE(w.field->highlightedRow(), row);
    }

    void arrowsMoveWithinTheOfferAndEnterPicks()
    {
        Window w(true);
        w.field->setSuggestions({"Ann Lee", "Annika", "Anton"});
        QSignalSpy picked(w.field, &SuggestionField::picked);
        QSignalSpy submitted(w.field, &SuggestionField::submitted);
        QTest::keyClicks(w.field->lineEdit(), "an");
        QTest::keyClick(w.field->lineEdit(), Qt::Key_Down);
        QTest::keyClick(w.field->lineEdit(), Qt::Key_Down);
        QTest::keyClick(w.field->lineEdit(), Qt::Key_Down);
        // The offer has three entries, so from row 0 three Down keys reach 1, then 2, then stay on
        // 2 without wrapping.
        QCOMPARE(w.field->highlightedRow(), 2);
        QTest::keyClick(w.field->lineEdit(), Qt::Key_Up);
        QCOMPARE(w.field->highlightedRow(), 1);
        QTest::keyClick(w.field->lineEdit(), Qt::Key_Return);
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.first().first().toString(), QStringLiteral("Annika"));
        QCOMPARE(w.field->text(), QStringLiteral("Annika"));
        QVERIFY(!w.field->isOfferShown());
        // Picking sets the text to the entry and closes the list, and does not also count as a
        // submit.
        QCOMPARE(submitted.size(), 0);
    }

    void enterWithoutHighlightSubmits()
    {
        Window w(false);
        w.field->setSuggestions({"1-10"});
        QSignalSpy picked(w.field, &SuggestionField::picked);
        QSignalSpy submitted(w.field, &SuggestionField::submitted);
        QTest::keyClicks(w.field->lineEdit(), "1");
        QTest::keyClick(w.field->lineEdit(), Qt::Key_Return);
        // With no highlight, Return submits and leaves the typed "1" even though "1-10" matches.
        QCOMPARE(submitted.size(), 1);
        QCOMPARE(picked.size(), 0);
        QCOMPARE(w.field->text(), QStringLiteral("1"));
    }

    void aTapPicksTheItem()
    {
        Window w(true);
        w.field->setSuggestions({"Ann Lee", "Annika"});
        QSignalSpy picked(w.field, &SuggestionField::picked);
        QTest::keyClicks(w.field->lineEdit(), "A");
        auto *list = w.window.findChild<QListView *>(QStringLiteral("suggestionList"));
        QVERIFY(list && list->isVisible());
        const QRect second = list->visualRect(list->model()->index(1, 0));
        // Item views take mouse input on their viewport, so the click goes there at the centre of
        // the second row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(picked.size(), 1);
        QCOMPARE(w.field->text(), QStringLiteral("Annika"));
    }

    // Wherever the clerk clicks outside the list, the list closes and the click does what it
    // does without the list; a click on the field keeps it open.
    void aClickAwayClosesTheListAndReachesItsTarget_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("buttonClicks");
        QTest::addColumn<bool>("stillOffered");
        QTest::newRow("the button under the field") << "button" << 1 << false;
        QTest::newRow("a blank spot") << "blank" << 0 << false;
        QTest::newRow("the field itself") << "field" << 0 << true;
    }
    void aClickAwayClosesTheListAndReachesItsTarget()
    {
        QFETCH(QString, where);
        QFETCH(int, buttonClicks);
        QFETCH(bool, stillOffered);
        Window w(true);
        w.field->setSuggestions({"Ann Lee", "Annika", "Anton", "Joanna"});
        QSignalSpy picked(w.field, &SuggestionField::picked);
        QSignalSpy clicked(w.button, &QPushButton::clicked);
        QTest::keyClicks(w.field->lineEdit(), "an");
        QVERIFY(w.field->isOfferShown());
        const QPoint pos = where == "button" ? centreOf(w.button)
                           : where == "field" ? centreOf(w.field->lineEdit())
                                              : QPoint(w.window.width() / 2, w.window.height() - 5);
        clickAt(&w.window, pos);
        // Pending events run first, so the close and any click passed on to the button are done
        // before counting.
        QCoreApplication::processEvents();
        QCOMPARE(clicked.size(), buttonClicks);
        QCOMPARE(picked.size(), 0);
        // Wherever the click lands, it picks nothing and leaves the typed text.
        QCOMPARE(w.field->text(), QStringLiteral("an"));
        QCOMPARE(w.field->isOfferShown(), stillOffered);
        // A list that arrives after the click does not open it again.
        w.field->setSuggestions({"Ann Lee", "Annika"});
        // A new list after a click away keeps the list shut; after a click on the field it stays
        // open.
        QCOMPARE(w.field->isOfferShown(), stillOffered);
        // Typing opens it again.
        QTest::keyClick(w.field->lineEdit(), Qt::Key_N);
        QVERIFY(w.field->isOfferShown());
    }

    void escapeAndTabCloseTheList_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("escape") << int(Qt::Key_Escape);
        QTest::newRow("tab") << int(Qt::Key_Tab);
    }
    void escapeAndTabCloseTheList()
    {
        QFETCH(int, key);
        Window w(true);
        w.field->setSuggestions({"Ann Lee", "Annika"});
        QTest::keyClicks(w.field->lineEdit(), "an");
        QVERIFY(w.field->isOfferShown());
        QTest::keyClick(w.field->lineEdit(), Qt::Key(key));
        QVERIFY(!w.field->isOfferShown());
        QCOMPARE(w.field->text(), QStringLiteral("an"));
    }

    // A long list is filtered away from the event loop: what it offers, after any number of
    // keys and a newer list, is what the filter gives for the latest text and list.
    void aLongListOffersWhatAShortOneWould_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("one letter") << "a";
        QTest::newRow("letter case") << "ANNA L";
        QTest::newRow("beyond ASCII, any case") << "zoË";
        QTest::newRow("wildcards are plain text") << "0%";
        QTest::newRow("underscore") << "g_5";
        QTest::newRow("one name") << "Émile Brontë 64";
        QTest::newRow("nothing") << "qq";
    }
    void aLongListOffersWhatAShortOneWould()
    {
        QFETCH(QString, typed);
        const QStringList names = manyNames();
        Window w(true);
        w.field->setSuggestions(names);
        typeText(w.field->lineEdit(), typed);
        // The expected offer comes from the same static filter over the whole list, so the field's
        // background filtering must agree with it exactly.
        const QStringList expected = SuggestionField::matching(names, typed);
        QTRY_COMPARE(w.field->offered(), expected);
        QCOMPARE(w.field->isOfferShown(), !expected.isEmpty());
        // A non-empty offer opens on row 0 because this window was built with highlightFirst true.
        QCOMPARE(w.field->highlightedRow(), expected.isEmpty() ? -1 : 0);

        QStringList reversed = names;
        std::reverse(reversed.begin(), reversed.end());
        // Two lists are set back to back; the offer must follow the second, and the 50 ms wait
        // shows that a late result for the first does not replace it.
        w.field->setSuggestions(names.mid(0, 3000));
        w.field->setSuggestions(reversed);
        QTRY_COMPARE(w.field->offered(), SuggestionField::matching(reversed, typed));
        QTest::qWait(50);
        QCOMPARE(w.field->offered(), SuggestionField::matching(reversed, typed));
    }

    void aNewerListRefreshesTheOffer()
    {
        Window w(true);
        w.field->setSuggestions({"Ann Lee"});
        QTest::keyClicks(w.field->lineEdit(), "ann");
        QCOMPARE(w.field->offered(), QStringList{"Ann Lee"});
        w.field->setSuggestions({"Ann Lee", "Joanna"});
        // A newer list refreshes an open offer without another key and puts the highlight back on
        // row 0; an empty list closes it.
        QCOMPARE(w.field->offered(), (QStringList{"Ann Lee", "Joanna"}));
        QCOMPARE(w.field->highlightedRow(), 0);
        w.field->setSuggestions({});
        QVERIFY(!w.field->isOfferShown());
    }
};

QTEST_MAIN(TestSuggestionField)
#include "tst_suggestion_field.moc"
