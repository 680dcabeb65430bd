# The upgrade shop and the presents from a planted store: three presents kept,
# one sold, the four weapons bought and raised a level each, both panels saving.
brainlab_script_test(main_shop_presents main_shop_presents.txt 0
  --plant shop_presents_store.json
  --expect-log "フラグ追加 = Gived_Kuma" --expect-log "フラグ追加 = Gived_Ring"
  --expect-log "フラグ追加 = Throw_Flower" --expect-log "フラグ追加 = Gived_Dress"
  --expect-log "Saved FixedInfo" --expect-log "\"Gun_FireRate\":2" --expect-log "\"Taberu_MoveSpeed\":2"
  --expect-log "\"Bomb_Power\":2" --expect-log "\"Shield_HP\":2" --expect-log "\"Parts\":900"
  --expect-file 06_room.png --expect-file dump.json --reject-log "E ")
