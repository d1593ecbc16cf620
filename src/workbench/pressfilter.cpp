/*
 * Filters the target's mouse events, swallowing presses and double clicks and signalling once for
 * each press.
 */
#include "workbench/pressfilter.h"

#include <QEvent>
#include <QWidget>

TPressFilter::TPressFilter(QWidget* target) : QObject(target) { target->installEventFilter(this); }

bool TPressFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            reported_ = true;
            emit Pressed();
            return true;
        case QEvent::MouseButtonDblClick:
            // The double click stands for the second press unless that press came too.
            if (!reported_) emit Pressed();
            reported_ = true;
            return true;
        // Makes the next press count anew: after it, a double click arriving without a press is
        // reported, one following its press is not.
        case QEvent::MouseButtonRelease: reported_ = false; return false;
        default: return QObject::eventFilter(watched, event);
    }
}
