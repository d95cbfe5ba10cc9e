#pragma once
#include <QComboBox>

class QStyledItemDelegate;

// A choice list whose items carry an integer; the record field holds the
// integer of the chosen item. The mouse wheel changes the choice only while the
// list has the focus: turned over it otherwise, it scrolls what holds the list.
// The open list shows every label whole: it is as wide as its longest label,
// and a label wider than the screen wraps. With wrapping on, the closed list
// shows a label wider than itself over as many lines as it needs.
class CT1ComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CT1ComboBox(QWidget *parent = nullptr);
    // Fills the list with the provinces and territories (data 1 to 13) after
    // an empty first item (data 0); the selection keeps its data when it can.
    void LoadProvs();
    // Fills the list with the offered form types that match the filter (part of
    // the form's number, name or title, any case), each type once; the type is
    // the item's data.
    void LoadTaxForms(int edition, const QList<int> &types, const QString &filter);
    // Selects the item carrying data; -1 (nothing) when no item does.
    void SetCurSelData(int data);
    // Data of the selected item; 0 when nothing is selected.
    int GetCurSelData() const;

    // The closed list wraps a long label (the list then has a height for each width).
    void setWrapping(bool on);
    bool wrapping() const { return m_wrapping; }
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    // With wrapping, as tall as the chosen label needs at the list's present width.
    QSize sizeHint() const override;
    // The width of the field showing the chosen label when the list is the given width.
    int labelWidth(int width) const;
    // The open list's width for its longest label, its frame and scroll bar.
    int popupWidthNeeded() const;
    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitPopup();

    bool m_wrapping = false;
    int m_shownHeight = 0;   // the height the label needed at the last width
    QAbstractItemDelegate *m_listDelegate = nullptr;
    QStyledItemDelegate *m_wrappedDelegate = nullptr;
};
