# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# For run-on-uno -x: the serial port reports a failed write, as a port with
# an error does, at the sketch's 41st character; the sketch writes the rest,
# and must then exit with EXIT_FAILURE. The emulated port never fails on its
# own, so the error is set where the port would set it.
break HardwareSerial::write
ignore 2 40
commands 2
  silent
  set var Serial.write_error = 1
  delete 2
  continue
end
