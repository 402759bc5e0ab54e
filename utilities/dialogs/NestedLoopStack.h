#pragma once

#include <QRecursiveMutex>

#include <vector>

class QObject;
class TModalDialogObserver;

namespace NS_Utilities_vst_rack_qx {

class NestedLoop;

// The Qt thread's nested loops and the observers that watch them, shared by NestedLoop and
// TModalDialogObserver only. The Qt thread changes them under the mutex; any thread reads them
// under it.
namespace nested_loops {

QRecursiveMutex& mutex();
// Innermost last.
std::vector<NestedLoop*>& stack();
std::vector<TModalDialogObserver*>& observers();
// The observer of the editor that object belongs to: the first that names it among its
// editor's objects, else one that names none (and so counts everything its own); null for
// none. Under the mutex, on the Qt thread.
TModalDialogObserver* ownerOf(const QObject* object);

} // namespace nested_loops

} // namespace NS_Utilities_vst_rack_qx
