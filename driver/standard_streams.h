#pragma once
// What the program settles before its first read or write.

// A standard stream that was closed when the program started gets a
// stand-in on its descriptor, so that no file the program opens later takes
// that descriptor: a closed standard output then fails on every write, and
// is reported, instead of the dialogue landing in a par file. A write beyond
// the file-size limit fails like one to a full disk instead of killing the
// program half way through a table.
void settleStandardStreams();

// Whether the answers are typed at a terminal, rather than read from a file
// or a pipe.
bool standardInputIsTerminal();
