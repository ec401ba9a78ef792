# Prints the time of each pulse of the voice in a recording.
form Pulses
    sentence Path
    positive Lowest
    positive Highest
endform
sound = Read from file: path$
pitch = To Pitch (cc): 0.005, lowest, 15, "no", 0.02, 0.45, 0.01, 0.35, 0.2, highest
selectObject: sound, pitch
To PointProcess (cc)
pulses = Get number of points
for i to pulses
    time = Get time from index: i
    appendInfoLine: fixed$(time, 6)
endfor
