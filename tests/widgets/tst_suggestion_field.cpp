#include "widgets/suggestion_field.h"

#include <QListView>
#include <QSignalSpy>
#include <QtTest>

namespace {
struct Window {
    QWidget window;
    SuggestionField *field;
    explicit Window(bool highlightFirst)
    {
        window.resize(600, 400);
        field = new SuggestionField(highlightFirst, {}, &window);
        field->setGeometry(20, 20, 400, 80);
        window.show();
        QTest::qWaitForWindowExposed(&window);
        field->lineEdit()->setFocus();
    }
};
} // namespace

class TestSuggestionField : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void matchingIgnoresCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("empty offers all") << "" << QStringList{"Ann Lee", "annika", "Bo"};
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
        QCOMPARE(w.field->highlightedRow(), 2);
        QTest::keyClick(w.field->lineEdit(), Qt::Key_Up);
        QCOMPARE(w.field->highlightedRow(), 1);
        QTest::keyClick(w.field->lineEdit(), Qt::Key_Return);
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.first().first().toString(), QStringLiteral("Annika"));
        QCOMPARE(w.field->text(), QStringLiteral("Annika"));
        QVERIFY(!w.field->isOfferShown());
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
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(picked.size(), 1);
        QCOMPARE(w.field->text(), QStringLiteral("Annika"));
    }

    void aNewerListRefreshesTheOffer()
    {
        Window w(true);
        w.field->setSuggestions({"Ann Lee"});
        QTest::keyClicks(w.field->lineEdit(), "ann");
        QCOMPARE(w.field->offered(), QStringList{"Ann Lee"});
        w.field->setSuggestions({"Ann Lee", "Joanna"});
        QCOMPARE(w.field->offered(), (QStringList{"Ann Lee", "Joanna"}));
        QCOMPARE(w.field->highlightedRow(), 0);
        w.field->setSuggestions({});
        QVERIFY(!w.field->isOfferShown());
    }
};

QTEST_MAIN(TestSuggestionField)
#include "tst_suggestion_field.moc"
