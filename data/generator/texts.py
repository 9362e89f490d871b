# Menu, message and unit texts of the instruments (the BaseStrings rows that
# are not data fields), most widely used first. Which models carry them is
# decided by position in the list, see MODEL_RANGES.

TEXTS = [
    # 0..79: every model
    "Settings", "Back", "Exit", "OK", "Cancel", "Yes", "No", "On", "Off", "Save",
    "Vario", "Altimeter", "Sound", "Volume", "Display", "Backlight", "Contrast", "Units",
    "Language", "Time zone", "Date and time", "Battery low!", "Shutting down...",
    "Power off?", "Flight log", "Flights", "No flights recorded", "Delete flight?",
    "Delete all flights?", "Memory full!", "Take-off detected", "Landing detected",
    "Flight started", "Flight ended", "Climb threshold", "Sink threshold",
    "Sink alarm", "Vario damping", "Integration time", "Audio frequency",
    "Beep on climb", "Sound on sink", "QNH", "Set altitude", "Altitude offset",
    "Reset to GPS altitude", "Metric", "Imperial", "Altitude unit", "Speed unit",
    "Vertical speed unit", "Distance unit", "Temperature unit", "Meters", "Feet",
    "km/h", "mph", "knots", "m/s", "ft/min", "km", "mi", "nm", "Celsius",
    "Fahrenheit", "hPa", "inHg", "Pages", "Page", "Next page", "Previous page",
    "Auto page change", "Factory reset", "Reset all settings?", "Firmware version",
    "Serial number", "About", "USB connected", "Charging", "Battery full",
    # 80..129: every model with GPS and task navigation
    "GPS", "Searching satellites", "GPS fix acquired", "GPS fix lost", "No GPS fix",
    "Satellites", "Coordinate format", "Waypoints", "Add waypoint", "Edit waypoint",
    "Delete waypoint", "Waypoint name", "Nearest waypoints", "Go to", "Mark position",
    "Task", "New task", "Edit task", "Delete task", "Activate task", "Task active",
    "Task complete", "Turnpoint reached", "Next turnpoint", "Start", "Goal", "Goal reached!",
    "Start open", "Start closed", "Start in", "Cylinder radius", "Exit cylinder",
    "Enter cylinder", "Airspace", "Airspace warning", "Entering airspace!",
    "Inside airspace!", "Airspace ahead", "Airspace below", "Airspace above",
    "Warning distance", "Warning altitude", "Ignore airspace", "Airspace file loaded",
    "No airspace loaded", "Map", "Map zoom", "Map orientation", "North up", "Track up",
    # 130..174: the large flight computers
    "Competition", "Race to goal", "Elapsed time", "Start gates", "Gate interval",
    "Number of gates", "Goal line", "Goal cylinder", "Final glide", "Glide cone",
    "Safety height", "MacCready", "Bugs", "Ballast", "Polar", "Glider", "Pilot name",
    "Glider model", "Glider ID", "Competition ID", "Live tracking", "Tracking interval",
    "Tracking active", "No network", "Position sent", "SIM card missing", "Enter PIN",
    "Wrong PIN", "Network operator", "Bluetooth", "Pair device", "Paired",
    "Connection lost", "Thermal assistant", "Thermal centring", "Zoom in thermal",
    "Wind estimation", "Airspeed sensor", "Calibrate sensor", "Calibration done",
    "Keep the instrument still", "Motor", "Motor sensor", "Fuel alarm", "Fuel low!",
    # 175..189: only the first model
    "Hike and fly", "Step counter", "Heart rate belt", "Heart rate alarm",
    "Tracking server", "Send position now", "Emergency message", "Send emergency message?",
    "Emergency sent", "Retrieve request", "Landed safely", "Send landed message?",
    "Message sent", "Message failed", "Cell information",
    # 190..199: only the second model
    "FLARM", "FLARM traffic", "Traffic warning!", "FLARM not found", "Radio frequency",
    "Transponder", "Logger", "IGC file", "Sign flight", "Flight declared",
    # 200..209: the two compact GPS varios
    "Simple mode", "Expert mode", "Quick menu", "Lock keys", "Keys locked",
    "Hold to unlock", "Screen timeout", "Power saving", "Low power mode", "Sleep",
    # 210..213: the compact GPS vario and the vario-only model
    "Thermal sniffer", "Zero lift sound", "Silent on ground", "Sound test",
    # 214..224: only the vario-only model
    "Mount orientation", "Upside down", "Speaker", "Buzzer", "Altitude alarm",
    "Alarm altitude", "Vario tone", "Tone style", "Classic", "Soft", "Demo mode",
]

# Position ranges of TEXTS and the catalog model ids that carry them.
MODEL_RANGES = [
    ((0, 80), (1, 2, 3, 4, 5)),
    ((80, 130), (1, 2, 3, 5)),
    ((130, 175), (1, 2)),
    ((175, 190), (1,)),
    ((190, 200), (2,)),
    ((200, 210), (3, 5)),
    ((210, 214), (4, 5)),
    ((214, 225), (4,)),
]


def models_of_text(index):
    for (first, end), models in MODEL_RANGES:
        if first <= index < end:
            return models
    raise ValueError("text %d outside MODEL_RANGES" % index)
