{
  "tables": [
    {
      "name": "Table",
      "fields": ["ID", "Description", "Unit", "Rate"],
      "rows": [
        [1, "塔式起重机 800kN·m以内", "台次", 1800],
        [2, "塔式起重机 800kN·m以上", "台次", 2600],
        [3, "施工电梯", "台次", 1500]
      ]
    }
  ]
}
