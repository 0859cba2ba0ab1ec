// SPDX-FileCopyrightText: 2026 the array_search authors
// SPDX-License-Identifier: MIT
// Runs the array search module's fixed script and prints its eight-line
// transcript on the serial port at 115200 baud, then stops the board with the
// script's status: 0, or 1 if the port reported a failed write.
#include <array_search.h>

// Prints the whole table as one bracketed, comma-separated line.
static void printArray() {
    int32_t element = 0;
    int32_t i = 0;
    Serial.print('[');
    for (; i <= 8; ++i) {
        ArraySearch__get(i, &element);
        Serial.print(element);
        Serial.print(", ");
    }
    ArraySearch__get(i, &element);
    Serial.print(element);
    Serial.println(']');
}

// Asks whether the value occurs, and prints the question and the answer.
static void printContains(int32_t query) {
    bool answer = false;
    ArraySearch__contains(query, &answer);
    Serial.print("Contains ");
    Serial.print(query);
    Serial.print("? = ");
    Serial.println(answer ? 1 : 0);
}

// Runs the script once; the sketch ends here, so loop() never runs.
void setup() {
    Serial.begin(115200);
    // A board whose serial port is its own USB has it only once the host
    // opens it; on the others this is always true.
    while (!Serial) {
    }
    // What the transmit buffer has room for when it is empty.
    const int idle = Serial.availableForWrite();

    Serial.println("STARTING...!");
    ArraySearch__INITIALISATION();
    printArray();

    const int32_t first_queries[] = {0, 9, 5, 10};
    for (const int32_t value : first_queries) {
        printContains(value);
    }

    ArraySearch__add(9, 100);
    printArray();
    printContains(9);

    // exit() turns the interrupts off, and with them the sending of what is
    // still buffered: wait until the buffer is empty, and the last characters
    // are with the port itself. Serial.flush() would also wait for the port
    // to finish, which qemu's serial port never reports.
    while (Serial.availableForWrite() != idle) {
    }
    exit(Serial.getWriteError() != 0 ? EXIT_FAILURE : EXIT_SUCCESS);
}

// Never reached: setup() ends the sketch.
void loop() {}
