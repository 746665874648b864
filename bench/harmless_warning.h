#pragma once
// The offscreen platform warns "This plugin does not support
// propagateSizeHints()" for every window it shows, and "... raise()" for
// every window raised (the Markings window, when it opens); both are
// harmless, and the harnesses drop exactly those messages and pass every
// other one on.

#include <QString>
#include <QtGlobal>

namespace mivera::bench {

inline QtMessageHandler previousHandler = nullptr;

inline void FilterHarmlessWarning(QtMsgType type, const QMessageLogContext& context,
                                  const QString& message) {
    if (message.contains(QLatin1String("does not support propagateSizeHints()")) ||
        message.contains(QLatin1String("does not support raise()")))
        return;
    previousHandler(type, context, message);
}

// Call before the QApplication is made.
inline void QuietHarmlessWarning() {
    previousHandler = qInstallMessageHandler(FilterHarmlessWarning);
}

} // namespace mivera::bench
