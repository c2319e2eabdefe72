#pragma once

#include "widgets/custom_text_form_field.h"

#include <QHBoxLayout>
#include <QListView>
#include <QStringList>
#include <QStringListModel>

// An outlined text field with a suggestion list under it. At each change of the text it offers
// the suggestions that contain the text, ignoring letter case (all of them while the text is
// empty). Up and Down move the highlight through the offer; Enter picks the highlighted item,
// or, with none highlighted, reports a plain submit; Escape closes the list. A tap on an item
// picks it; a click anywhere else closes the list and does what it does without it.
class SuggestionField : public QWidget {
    Q_OBJECT
public:
    // `highlightFirst`: the first match is highlighted whenever the offer changes.
    explicit SuggestionField(bool highlightFirst, TextFieldOptions options = {}, QWidget *parent = nullptr);
    ~SuggestionField() override;

    CustomTextFormField *field() const { return m_field; }
    QLineEdit *lineEdit() const { return m_field->lineEdit(); }
    QString text() const { return m_field->text(); }
    void setText(const QString &text) { m_field->setText(text); }

    // The whole list the offer is filtered from; the offer follows at once, or for a list of
    // thousands a moment later (isOfferPending).
    void setSuggestions(const QStringList &suggestions);
    QStringList suggestions() const { return m_all; }
    // What the list under the field offers now, and the highlighted row in it (-1 for none).
    QStringList offered() const { return m_offer; }
    int highlightedRow() const;
    bool isOfferShown() const;
    // Whether the offer for the latest text and list is still being filtered.
    bool isOfferPending() const { return m_offerShown != m_offerRound; }
    // Filters the offer for the current text and shows it (hidden when nothing matches).
    void refreshOffer();
    void hideOffer();
    // Picks row `row` of the offer as a tap does.
    void pick(int row);

    // The filter the offer uses, for any text.
    static QStringList matching(const QStringList &suggestions, const QString &text);

Q_SIGNALS:
    void textEdited(const QString &text);
    // A suggestion was taken (by tap or Enter); the field holds it already.
    void picked(const QString &text);
    // Enter with no suggestion highlighted.
    void submitted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class ClickWatcher;

    void showOffer(quint64 round, QStringList offer);
    void moveHighlight(int step);
    // Hides the list until the clerk types or comes back to the field.
    void closeOffer();
    // Whether a press on `target` at `globalPos` lands on this field or its list.
    bool covers(QWidget *target, const QPoint &globalPos) const;

    CustomTextFormField *m_field;
    QListView *m_popup;
    QStringListModel m_model;
    QStringList m_all;
    QStringList m_offer;
    // Counts the filterings: only the latest one's offer is shown.
    quint64 m_offerRound = 0;
    quint64 m_offerShown = 0;
    bool m_highlightFirst;
    bool m_wantOffer = false;
};

// The label (with the red mandatory mark) over `field`, in a column 400 to 800 wide, centred in
// the row returned.
QHBoxLayout *centredLabelledField(const QString &label, QWidget *field);
