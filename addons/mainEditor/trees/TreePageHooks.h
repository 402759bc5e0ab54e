#pragma once

class QObject;
class QWidget;

// Set-ups that every tree applies to the pages it creates and keeps.
namespace TreePageHooks {

// The first name editor inside page keeps its own context menu: filter comes off it.
void keepNameEditorMenu(QWidget* page, QObject* filter);
// The sub-view (0-3) an effect page shows, or fallback when page is none or shows none yet.
int effectSelectionOf(const QWidget* page, int fallback);
// Shows sub-view selection (0-3) on page when it is an effect page; other values change nothing.
void showEffectSelection(QWidget* page, int selection);

} // namespace TreePageHooks
