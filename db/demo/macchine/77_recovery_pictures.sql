-- DEMO DATA: the plate section's picture with a by-pass (recstaticoBP) when accessory 89 chooses
-- the by-pass beside the pack (value 237); invented for this program.
UPDATE ACCESSORI SET [FILE] = 'BP_0' WHERE IDAccessorio = 89 AND IDValAccessorio = 237;
