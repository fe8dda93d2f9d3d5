-- Why a two-damper mixing box cannot carry the flows its unit gives it: more outdoor air typed
-- than the supply air leaves its recirculated air below 0 m³/h (shown on the box's page and in
-- the list of invalid sections). Demo texts.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 260000, 'L''aria esterna (%1 m³/h) supera l''aria di mandata (%2 m³/h): l''aria di ricircolo sarebbe %3 m³/h.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 260000, 'The outdoor air (%1 m³/h) is more than the supply air (%2 m³/h): the recirculated air would be %3 m³/h.', '');
