#pragma once
// Marks a field that holds an item identifier, so that data tools can pick and check identifiers (the
// content loader, for one, refuses an empty or repeated one). It carries nothing and does nothing at run
// time; a class marks its identifier field with a constant of this type declared next to it.
struct InventoryIdAttribute {};
