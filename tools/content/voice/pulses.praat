# Writes, beside each recording in a folder, the time of each pulse of its voice.
# A recording is named for its tone, as in "3-17.wav".
form Pulses
    sentence Folder
endform
lowest# = {290, 260, 160, 170, 230}
highest# = {480, 460, 350, 460, 460}
names$# = fileNames$#(folder$ + "/*.wav")
for file to size(names$#)
    name$ = names$#[file]
    tone = number(left$(name$, 1))
    sound = Read from file: folder$ + "/" + name$
    pitch = To Pitch (cc): 0.005, lowest#[tone], 15, "no", 0.02, 0.45, 0.01, 0.35, 0.2, highest#[tone]
    selectObject: sound, pitch
    pulses = To PointProcess (cc)
    count = Get number of points
    times$ = ""
    for i to count
        time = Get time from index: i
        times$ = times$ + fixed$(time, 6) + newline$
    endfor
    writeFile: folder$ + "/" + name$ - ".wav" + ".txt", times$
    removeObject: sound, pitch, pulses
endfor
