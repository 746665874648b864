#pragma once
// The "Industrial resistor" tab: a resistor drawing with the three printed
// code groups, the inputs for finding the code of a value, and the code
// lists that decode a printed code. Each handler reads its controls, calls
// one printed-code operation and writes the result into labels.

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mivera {

class IndustrialTab : public QWidget {
    Q_OBJECT
public:
    explicit IndustrialTab(QWidget* parent = nullptr);

    QList<QRadioButton*> unitButtons() const;
    // The tab's controls in keyboard order.
    QList<QWidget*> focusOrder() const;
    void clearHint();

signals:
    void closeRequested();

private:
    void onCombo1Click();
    void onCombo2Click();
    void onCombo3Click();
    void onText4Change();
    void onCommand4Click();
    void showHint(const QString& hint);

    QLabel* label8_;
    QLabel* label9_;
    QLabel* label10_;
    QLabel* label12_;
    QLabel* label14_;
    QLabel* label15_;
    QLabel* label20_;
    QLineEdit* text4_;
    QLineEdit* text5_;
    QComboBox* combo1_;
    QComboBox* combo2_;
    QComboBox* combo3_;
    QComboBox* combo4_;
    QComboBox* combo5_;
    QRadioButton* option4_;
    QRadioButton* option5_;
    QRadioButton* option6_;
    QPushButton* command4_;
    QPushButton* command5_;
};

} // namespace mivera
