// The bodies of the "PZTFLO" sentences that upload a layout, in sending order.
#pragma once

#include <QStringList>

class Layout;
class Kxelement;

// START, every element with a page mask, page names, triggers of enabled
// pages, DISABLED, END. Empty when no element is on any page (nothing to send).
QStringList layoutSentences(const Layout &doc);
// The number of elements that would be sent (page mask not 0).
int layoutElementCount(const Layout &doc);
// The body of one element.
QString elementSentence(const Kxelement &element);
