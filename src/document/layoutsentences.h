// The bodies of the "PZTFLO" sentences that upload a layout, in sending order.
#pragma once

#include <QStringList>

class Layout;
class Kxelement;

// START, every element on one of the sixteen pages, page names, triggers of enabled
// pages, DISABLED, END. Empty when no element is on any page (nothing to send).
QStringList layoutSentences(const Layout &doc);
// The number of elements that would be sent (on one of the sixteen pages).
int layoutElementCount(const Layout &doc);
// The body of one element; its page mask without bits beyond the sixteen pages.
QString elementSentence(const Kxelement &element);
