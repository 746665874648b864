#pragma once
// The "Bands" group of the markings window: a band count (4, 5 or 6) and
// one list of colours per band, each holding only the colours that may
// stand at that place of a code of that count, each drawn as a swatch in
// the main chart's paint colour. Told the window's first reading, it shows
// that reading's bands, or the value's bands in its own count where the
// colour code can show it, and otherwise keeps its bands and says why in
// place. Every pick by the user, and every change of the count, hands the
// whole code as text to the window ("yellow violet red gold"), which puts it
// into the entry line; the entry's reading then comes back here, so the
// picker and the entry always agree. Being told never hands anything back.

// Qt's moc cannot parse the standard library's C++20 headers that the
// engine's records include; it needs none of them.
#ifndef Q_MOC_RUN
#include "marking.h"
#endif

#include <QGroupBox>
#include <array>
#include <optional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QRadioButton;

namespace mivera {

class BandPicker : public QGroupBox {
    Q_OBJECT
public:
    explicit BandPicker(QWidget* parent = nullptr);

    // nullptr: no reading; the bands stay as they are.
    void showReading(const markings::Reading* first);

    int bandCount() const { return count_; }
    std::vector<markings::Colour> bands() const; // as picked, first band first

signals:
    void bandsChosen(const QString& entryText);

private:
    static constexpr int MostBands = 6;

    void onCountToggled(int count);
    void onBandPicked();
    // Fills each place's list for the count, keeping a place's colour where
    // it may still stand there. Emits nothing.
    void setBandCount(int count);
    void showBands(const std::vector<markings::Colour>& bands);
    void showRefusal(const std::string& refusal);
    markings::MarkingForm form() const;
    std::optional<int> temperatureBandTcr() const;

    int count_ = 4;
    int builtCount_ = 0; // the count the lists were filled for
    // The value the bands were last told to show, if it did not come from
    // the bands themselves: a change of the count shows this value again.
    std::optional<markings::Reading> told_;
    QLabel* countCaption_ = nullptr;
    QButtonGroup* countButtons_ = nullptr;
    std::array<QRadioButton*, 3> countOptions_{};
    std::array<QLabel*, MostBands> captions_{};
    std::array<QComboBox*, MostBands> pickers_{};
    QLabel* message_ = nullptr;
};

} // namespace mivera
