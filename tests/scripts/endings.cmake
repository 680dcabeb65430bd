# Every ending from a planted store with five regions rebuilt and the head to
# go, through its sequence, the title and the comment scene to the next loop
# (ending 1 by way of the ending scene).
brainlab_script_test(ending_ed01 ending_ed01.txt 0 --plant ending_ed01_store.json
  --expect-file 07_second_background.png --expect-file 11_new_loop.png
  --expect-log "エンディング記録 = ED01_HoneyMoon, Loops = 1" --expect-log "コメントシーン終了"
  --expect-log "\"ListUnlockEnding\":[0],\"Loops\":1" --reject-log "E ")
foreach(n 02 03 04 05 06 07)
  brainlab_script_test(ending_ed${n} ending_play.txt 0 --plant ending_ed${n}_store.json
    --expect-file 08_title.png --expect-file 10_new_loop.png
    --expect-log "エンディング記録 = ED${n}_" --expect-log "コメントシーン終了" --expect-log "\"Loops\":1"
    --reject-log "E ")
endforeach()
brainlab_script_test(ending_ed04_tall ending_play.txt 0 --size 600x1300 --plant ending_ed04_store.json
  --expect-file 10_new_loop.png --expect-log "コメントシーン終了" --reject-log "E ")
