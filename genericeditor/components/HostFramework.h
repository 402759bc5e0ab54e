#pragma once

// The editor host library's hold on the process's application server, and the count of its
// components that keeps the library in use.

// Keeps the process's application server for the component (one more user).
void InitializeFramework(void* owner);
// One user of the application server less.
void TerminateFramework();
// The users of the application server; 0 when there is none.
int InstanceCount();

// The library-wide count of root components made and not yet finished with.
int componentUsageCount();
void increaseComponentUsage();
// One component less; registered as a post routine of the Qt application, or called at once
// by a host without one.
void release_component_usage_handler();
