-- Demo data: bag and panel-and-bag filters are drawn out at the front unless side withdrawal on
-- rails (which needs no inspection section on small units) is chosen.
UPDATE ACCESSORI SET [Default] = 0 WHERE IDAccessorio = 291 AND IDValAccessorio = 794;
UPDATE ACCESSORI SET [Default] = 1 WHERE IDAccessorio = 291 AND IDValAccessorio = 793;
UPDATE ACCESSORI SET [Default] = 0 WHERE IDAccessorio = 292 AND IDValAccessorio = 796;
UPDATE ACCESSORI SET [Default] = 1 WHERE IDAccessorio = 292 AND IDValAccessorio = 795;
